/*
 * Lists contracts for one charge kind and, when one is confirmed, opens its charge statement
 * window as a modal window over the chooser.
 */
#include "entry/chargechooser.h"

#include "common/modal.h"
#include "entry/chargewindow.h"

namespace entry {

ChargeChooser::ChargeChooser(store::Database &db, const ChargeKind &kind, QWidget *parent)
    : ContractChooser(db,
                      {kind.chooserName, kind.chooserCaption,
                       QStringLiteral("没有数据,请重新选择！"), kind.chooserHeader},
                      parent),
      m_kind(kind) {
    // The list is filled as soon as the chooser is built.
    reload();
}

void ChargeChooser::confirm(const master::Contract &contract) {
    ChargeWindow statement(m_db, m_kind, contract, this);
    common::runModal(statement);
}

} // namespace entry
