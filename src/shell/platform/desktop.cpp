#include "shell/platform/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell::platform {
namespace {

class RealDesktop : public Desktop {
  public:
    bool openFile(const QString &path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

std::unique_ptr<Desktop> &slot() {
    static std::unique_ptr<Desktop> desktop = std::make_unique<RealDesktop>();
    return desktop;
}

} // namespace

Desktop &Desktop::current() {
    return *slot();
}

void Desktop::install(std::unique_ptr<Desktop> desktop) {
    slot() = desktop ? std::move(desktop) : std::make_unique<RealDesktop>();
}

} // namespace shell::platform
