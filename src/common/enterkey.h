#pragma once

class QAbstractButton;
class QWidget;

namespace common {

// Enter in an entry box moves the focus to the next control, and the key goes no further
// (so it does not also press a dialog's default button).
void enterMovesFocus(QWidget *box);

// Enter on a focused button presses it, as the space bar does: after the last box of a line,
// Enter lands on 保存 and a second Enter saves.
void enterPresses(QAbstractButton *button);

} // namespace common
