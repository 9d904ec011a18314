#pragma once

#include "master/contractchooser.h"

namespace entry {

// `czblr1`: the open contracts, one of which is chosen to enter its movements.
class MovementChooser : public master::ContractChooser {
    Q_OBJECT
  public:
    explicit MovementChooser(store::Database &db, QWidget *parent = nullptr);

  protected:
    void confirm(const master::Contract &contract) override;
};

} // namespace entry
