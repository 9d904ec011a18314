#pragma once

#include "common/modal.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>
#include <type_traits>

namespace store {
class Database;
}

namespace shell {

// What a menu item does: usually open a window modally on top of `parent`.
using Opener = std::function<void(QWidget *parent)>;

// The one table from menu item (`N7`, `N21`, ...) to what it opens. An item without an
// entry opens a stand-in saying that the function is not available yet.
class WindowRegistry {
  public:
    void add(const QString &item, Opener opener) { m_openers.insert(item, std::move(opener)); }
    // An empty function when the item has no entry.
    Opener find(const QString &item) const { return m_openers.value(item); }

  private:
    QHash<QString, Opener> m_openers;
};

// The usual opener: a fresh window each time, handed the store when its constructor takes one,
// run modally and destroyed when it closes.
template <class Window> Opener modal(store::Database &db) {
    return [&db](QWidget *parent) {
        if constexpr (std::is_constructible_v<Window, store::Database &, QWidget *>) {
            Window window(db, parent);
            common::runModal(window);
        } else {
            Window window(parent);
            common::runModal(window);
        }
    };
}

// The opener of one of twin windows: a fresh window each time, handed the store and the
// description of its kind.
template <class Window, class Kind> Opener modal(store::Database &db, const Kind &kind) {
    return [&db, &kind](QWidget *parent) {
        Window window(db, kind, parent);
        common::runModal(window);
    };
}

// Every window of the program, by menu item, each opened on `db`; see programwindows.cpp.
WindowRegistry programWindows(store::Database &db);

} // namespace shell
