/*
 * Opens MovementWindow modally for the contract chosen in the czblr1 list; the constructor gives
 * ContractChooser the list's name, prompt and empty-list message, then fills the list.
 */
#include "entry/movementchooser.h"

#include "common/modal.h"
#include "entry/movementwindow.h"

namespace entry {

MovementChooser::MovementChooser(store::Database &db, QWidget *parent)
    : ContractChooser(db,
                      {QStringLiteral("czblr1"), QStringLiteral("请选择需要录入数据的客户名称"),
                       QStringLiteral("没有数据,请重新选择！")},
                      parent) {
    reload();
}

void MovementChooser::confirm(const master::Contract &contract) {
    MovementWindow window(m_db, contract, this);
    common::runModal(window);
}

} // namespace entry
