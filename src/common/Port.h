// A port: an interface through which a lower floor reaches a window, page or module of a
// higher one. The interface's methods are pure, so an implementation that leaves one out
// does not build. Each interface names its do-nothing stand-in (`using StandIn = ...`), a
// class of its own that serves the calls while nothing is installed.
#pragma once

// The base of every stand-in: tells a stand-in from a real implementation.
class PortStandIn {
 public:
  virtual ~PortStandIn() = default;
};

template <class Interface>
class Port {
 public:
  // The installed implementation, or the interface's stand-in.
  static Interface &Get() { return installed() ? *installed() : StandIn(); }
  // Installs `impl` (not owned); null puts the stand-in back.
  static void Install(Interface *impl) { installed() = impl; }
  static bool IsInstalled() { return installed() != nullptr; }
  // Whether the calls go to a stand-in: nothing installed, or a stand-in installed.
  static bool ServedByStandIn() { return installed() == nullptr || dynamic_cast<PortStandIn *>(installed()) != nullptr; }
  // The one stand-in of the interface.
  static Interface &StandIn() {
    static typename Interface::StandIn standIn;
    return standIn;
  }

 private:
  static Interface *&installed() {
    static Interface *current = nullptr;
    return current;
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
