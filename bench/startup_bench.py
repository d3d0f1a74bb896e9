#!/usr/bin/env python3
# Start-up benchmark: time from process start to the home page loaded in the main view,
# and the memory of the running program, beside a plain window that loads one page.
# Usage: bench/startup_bench.py [build folder] [runs]; needs a display (uses xvfb-run).
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
if not os.environ.get("DISPLAY") and not os.environ.get("INSIDE_XVFB"):
    os.environ["INSIDE_XVFB"] = "1"
    os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable] + sys.argv)

app = os.path.join(build, "Brivel") + "/"
brivel = os.path.join(build, "Brivel", "Brivel")
minimal = os.path.join(build, "bench", "minimal_web")


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except (OSError, ValueError, IndexError):
                pass
    found, todo = [pid], [pid]
    while todo:
        for c in children.get(todo.pop(), []):
            found.append(c)
            todo.append(c)
    return found


def memory_kib(pid):
    """Proportional and resident set sizes of the process and all its helpers, in KiB."""
    pss = rss = 0
    for p in descendants(pid):
        try:
            with open(f"/proc/{p}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        pss += int(line.split()[1])
                    elif line.startswith("Rss:"):
                        rss += int(line.split()[1])
        except OSError:
            pass
    return pss, rss


def run_once(command, trace, env):
    if os.path.exists(trace):
        os.remove(trace)
    start = time.time()
    p = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True)
    while not (os.path.exists(trace) and os.path.getsize(trace) > 0):
        if p.poll() is not None or time.time() - start > 120:
            raise SystemExit(f"{command[0]} ended or hung before loading its page")
        time.sleep(0.005)
    with open(trace) as f:
        loaded_ms = int(f.readline().split()[0])
    time.sleep(3)  # let the engine's helpers settle before measuring memory
    pss, rss = memory_kib(p.pid)
    os.killpg(p.pid, signal.SIGKILL)
    p.wait()
    return loaded_ms - start * 1000, pss, rss


def main():
    work = tempfile.mkdtemp(prefix="brivel-bench-")
    try:
        for sub in ("home", "config/Brivel", "runtime"):
            os.makedirs(os.path.join(work, sub))
        os.chmod(os.path.join(work, "runtime"), 0o700)
        with open(os.path.join(work, "config/Brivel/Brivel.ini"), "w") as f:
            f.write(f"[INI]\nAppPath={app.lower()}\nNmJazik=0\n")
        page = os.path.join(work, "page.html")
        with open(page, "w") as f:
            f.write("<html><body bgcolor='white'><h1>Page</h1>"
                    f"<img src='file://{app}Help/Style/Ru_Zastavka.png'></body></html>")
        env = dict(os.environ, HOME=os.path.join(work, "home"), XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_RUNTIME_DIR=os.path.join(work, "runtime"), BRIVEL_NETWORK="0",
                   QTWEBENGINE_DISABLE_SANDBOX="1")
        trace = os.path.join(work, "trace.txt")
        env["BRIVEL_PAGE_TRACE"] = trace
        run_once([brivel], trace, env)  # writes the skin pictures if needed; warms the disk cache
        run_once([minimal, page, trace], trace, env)
        results = {"Brivel": [], "minimal": []}
        for _ in range(runs):
            results["Brivel"].append(run_once([brivel], trace, env))
            results["minimal"].append(run_once([minimal, page, trace], trace, env))
        med = {k: [statistics.median(x[i] for x in v) for i in range(3)] for k, v in results.items()}
        print(f"{runs} runs each, medians:")
        print(f"{'':10}{'to page (ms)':>14}{'PSS (MiB)':>12}{'RSS (MiB)':>12}")
        for k in ("Brivel", "minimal"):
            t, pss, rss = med[k]
            print(f"{k:10}{t:14.0f}{pss / 1024:12.1f}{rss / 1024:12.1f}")
        b, m = med["Brivel"], med["minimal"]
        print(f"ratio     {b[0] / m[0]:14.2f}{b[1] / m[1]:12.2f}{b[2] / m[2]:12.2f}   (target: at most 1.5)")
        print(f"start-up  {b[0]:14.0f} ms   (target: at most 1.3 × minimal + 200 = {1.3 * m[0] + 200:.0f} ms)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
