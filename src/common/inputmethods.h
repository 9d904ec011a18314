#pragma once

#include <QStringList>
#include <memory>

class QWidget;

namespace store {
class Database;
}

namespace common {

// The choice in the settings that switches nothing on.
inline constexpr const char *kNoInputMethod = "不使用自动开启输入法";

// The installed input methods of the desktop and switching one on by name.
class InputMethods {
  public:
    virtual ~InputMethods() = default;
    // Names in the order the system lists them.
    virtual QStringList names() = 0;
    virtual void switchTo(const QString &name) = 0;

    // Without an installed implementation there are no input methods.
    static InputMethods &current();
    static void install(std::unique_ptr<InputMethods> methods);
};

// A Chinese entry box: when it gets the focus, the input method named in the settings
// (`srf`.`srf`) is switched on, unless the settings choose none.
void useChineseInput(QWidget *box);

} // namespace common
