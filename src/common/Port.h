// A port: an interface through which a lower floor reaches a window, page or module of a
// higher one. Its virtual defaults do nothing; the floor that owns the real one installs it.
#pragma once

template <class Interface>
class Port {
 public:
  // The installed implementation, or the interface's own do-nothing defaults.
  static Interface &Get() { return installed() ? *installed() : none(); }
  // Installs `impl` (not owned); null restores the defaults.
  static void Install(Interface *impl) { installed() = impl; }
  static bool IsInstalled() { return installed() != nullptr; }

 private:
  static Interface *&installed() {
    static Interface *current = nullptr;
    return current;
  }
  static Interface &none() {
    static Interface defaults;
    return defaults;
  }
};

// Installs an implementation while it lives and puts back the one it replaced.
template <class Interface>
class ScopedPort {
 public:
  explicit ScopedPort(Interface *impl) : previous_(Port<Interface>::IsInstalled() ? &Port<Interface>::Get() : nullptr) {
    Port<Interface>::Install(impl);
  }
  ~ScopedPort() { Port<Interface>::Install(previous_); }
  ScopedPort(const ScopedPort &) = delete;
  ScopedPort &operator=(const ScopedPort &) = delete;

 private:
  Interface *previous_;
};
