#pragma once

#include "entry/core/chargekind.h"
#include "master/contractchooser.h"

namespace entry {

// The open contracts, to pick the one whose repair-fee or compensation statement to enter.
class ChargeChooser : public master::ContractChooser {
    Q_OBJECT
  public:
    ChargeChooser(store::Database &db, const ChargeKind &kind, QWidget *parent = nullptr);

  protected:
    void confirm(const master::Contract &contract) override;

  private:
    const ChargeKind &m_kind;
};

} // namespace entry
