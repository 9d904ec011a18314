/*
 * Provides the real Desktop seam. makeReal returns an implementation that hands a local path to
 * QDesktopServices as a file URL and passes back its result.
 */
#include "shell/platform/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell::platform {
namespace {

class RealDesktop : public Desktop {
  public:
    bool openFile(const QString &path) override {
        // fromLocalFile turns the path into a file URL, so spaces or non-ASCII characters are
        // encoded rather than read as URL syntax.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

} // namespace

std::unique_ptr<Desktop> Desktop::makeReal() {
    return std::make_unique<RealDesktop>();
}

} // namespace shell::platform
