#pragma once

class QWidget;

namespace common {

// Enter in an entry box moves the focus to the next control, and the key goes no further
// (so it does not also press a dialog's default button).
void enterMovesFocus(QWidget *box);

} // namespace common
