#pragma once

#include <memory>
#include <utility>

namespace common {

// A platform service that tests replace (message boxes, file dialogs, printers, input
// methods, the desktop). An interface derives from Seam<Interface> and names its real
// implementation with a static makeReal(); current() is whatever was installed last.
template <class Interface> class Seam {
  public:
    static Interface &current() { return *slot(); }
    // Replaces the current implementation; nullptr restores the real one.
    static void install(std::unique_ptr<Interface> replacement) {
        slot() = replacement ? std::move(replacement) : Interface::makeReal();
    }

  private:
    static std::unique_ptr<Interface> &slot() {
        static std::unique_ptr<Interface> installed = Interface::makeReal();
        return installed;
    }
};

// Installs a test double for the lifetime of the guard and gives access to it.
template <class Double> class SeamGuard {
  public:
    template <class... Args> explicit SeamGuard(Args &&...arguments) {
        auto made = std::make_unique<Double>(std::forward<Args>(arguments)...);
        m_double = made.get();
        Double::install(std::move(made));
    }
    ~SeamGuard() { Double::install(nullptr); }
    SeamGuard(const SeamGuard &) = delete;
    SeamGuard &operator=(const SeamGuard &) = delete;

    Double &operator*() { return *m_double; }
    Double *operator->() { return m_double; }

  private:
    Double *m_double;
};

} // namespace common
