// The windows the main menu opens. A new window is plugged in here with one line;
// items not listed open a stand-in.
#include "backup/backupwindow.h"
#include "entry/chargechooser.h"
#include "entry/movementchooser.h"
#include "entry/paymentwindow.h"
#include "master/contractwindow.h"
#include "master/materialwindow.h"
#include "settle/balancewindow.h"
#include "settle/statementchooser.h"
#include "settle/stockwindow.h"
#include "settle/summarywindow.h"
#include "shell/aboutbox.h"
#include "shell/changeuserwindow.h"
#include "shell/companywindow.h"
#include "shell/helpfile.h"
#include "shell/inputmethodwindow.h"
#include "shell/noticewindow.h"
#include "shell/passwordcheckwindow.h"
#include "shell/printformatwindow.h"
#include "shell/windowregistry.h"
#include "store/database.h"

#include <QCoreApplication>

namespace shell {
namespace {

// Upgrades and demonstrations come from the vendor's server, which this program does not reach.
Opener vendorServerNotice(const QString &name, const QString &caption, const QString &what) {
    // The captured name, caption and text are copies, so the opener still works after this call
    // returns.
    return [=](QWidget *parent) {
        NoticeWindow window(
            name, caption,
            QStringLiteral("%1需要连接软件供应商的服务器，本程序不联网使用，暂不提供此功能。")
                .arg(what),
            parent);
        // The notice runs modally on whatever parent the registry passes in.
        common::runModal(window);
    };
}

} // namespace

// Each add ties a menu item name to an opener. The help opener captures db by reference, so db
// must outlive the returned registry.
WindowRegistry programWindows(store::Database &db) {
    WindowRegistry windows;
    windows.add(QStringLiteral("N11"), modal<entry::MovementChooser>(db));
    // The same chooser serves the repair and compensation items, told apart by the ChargeKind it
    // is given.
    windows.add(QStringLiteral("N23"),
                modal<entry::ChargeChooser>(db, entry::ChargeKind::repair()));
    windows.add(QStringLiteral("N32"),
                modal<entry::ChargeChooser>(db, entry::ChargeKind::compensation()));
    windows.add(QStringLiteral("N21"), modal<master::ContractWindow>(db));
    windows.add(QStringLiteral("N7"), modal<master::MaterialWindow>(db));
    // Deposits and rent share PaymentWindow, distinguished by PaymentKind.
    windows.add(QStringLiteral("N61"),
                modal<entry::PaymentWindow>(db, entry::PaymentKind::deposits()));
    windows.add(QStringLiteral("N71"), modal<entry::PaymentWindow>(db, entry::PaymentKind::rent()));
    windows.add(QStringLiteral("N14"), modal<settle::StatementChooser>(db));
    // Both summary items share SummaryWindow, distinguished by SummaryWindowKind.
    windows.add(QStringLiteral("N24"),
                modal<settle::SummaryWindow>(db, settle::SummaryWindowKind::distribution()));
    windows.add(QStringLiteral("N33"),
                modal<settle::SummaryWindow>(db, settle::SummaryWindowKind::fees()));
    windows.add(QStringLiteral("N42"), modal<settle::BalanceWindow>(db));
    windows.add(QStringLiteral("N41"), modal<settle::StockWindow>(db));
    windows.add(QStringLiteral("N01"), modal<ChangeUserWindow>(db));
    windows.add(QStringLiteral("N17"), modal<PasswordCheckWindow>(db));
    windows.add(QStringLiteral("N22"), modal<InputMethodWindow>(db));
    windows.add(QStringLiteral("N31"), modal<CompanyWindow>(db));
    windows.add(QStringLiteral("N43"), modal<PrintFormatWindow>(db));
    windows.add(QStringLiteral("N62"), modal<backup::BackupWindow>(db));
    // The help opener ignores the parent and searches db's data folder and the running program's
    // folder.
    windows.add(QStringLiteral("N110"), [&db](QWidget *) {
        openHelp(db.dataDir(), QCoreApplication::applicationDirPath());
    });
    // The download and upgrade items share vendorServerNotice, each with its own window name,
    // caption and text.
    windows.add(QStringLiteral("N210"), vendorServerNotice(QStringLiteral("sbsoftnow2"),
                                                           QStringLiteral("软件操作步骤演示下载"),
                                                           QStringLiteral("下载软件操作步骤演示")));
    windows.add(QStringLiteral("A1"), modal<AboutBox>(db));
    windows.add(QStringLiteral("N16"),
                vendorServerNotice(QStringLiteral("sbsoftnow1"), QStringLiteral("在线升级"),
                                   QStringLiteral("在线升级")));
    return windows;
}

} // namespace shell
