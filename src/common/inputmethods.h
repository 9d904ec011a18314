#pragma once

#include "common/core/seam.h"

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
class InputMethods : public Seam<InputMethods> {
  public:
    virtual ~InputMethods() = default;
    // Names in the order the system lists them.
    virtual QStringList names() = 0;
    virtual void switchTo(const QString &name) = 0;

    // Until the program installs the desktop's, there are none.
    static std::unique_ptr<InputMethods> makeReal();
};

// A test double: a fixed list, and a record of every switch.
class RecordedInputMethods : public InputMethods {
  public:
    explicit RecordedInputMethods(QStringList names = {}) : installed(std::move(names)) {}
    QStringList names() override { return installed; }
    void switchTo(const QString &name) override { switched << name; }

    QStringList installed;
    QStringList switched;
};
using RecordedInputMethodsGuard = SeamGuard<RecordedInputMethods>;

// A Chinese entry box: when it gets the focus, the input method named in the settings
// (`srf`.`srf`) of this store is switched on, unless the settings choose none.
void useChineseInput(QWidget *box, store::Database &db);

} // namespace common
