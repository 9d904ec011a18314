#pragma once

#include <QString>
#include <memory>

namespace shell::platform {

// Opening a document with the program the desktop associates with it.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // False when the desktop could not open it.
    virtual bool openFile(const QString &path) = 0;

    static Desktop &current();
    // Replaces the implementation; nullptr restores the real desktop.
    static void install(std::unique_ptr<Desktop> desktop);
};

} // namespace shell::platform
