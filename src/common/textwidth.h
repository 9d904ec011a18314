#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace common {

// Width of a text in the GBK code page that the stored columns are measured in:
// a Chinese (non-ASCII) character takes 2 bytes, an ASCII character 1.
int gbkByteWidth(const QString &text);

// Refuses input that would make a line edit's text longer than a number of GBK bytes.
class ByteLimitValidator : public QValidator {
  public:
    ByteLimitValidator(int maxBytes, QObject *parent) : QValidator(parent), m_maxBytes(maxBytes) {}
    State validate(QString &input, int &) const override {
        return gbkByteWidth(input) <= m_maxBytes ? Acceptable : Invalid;
    }

  private:
    int m_maxBytes;
};

// Limits a line edit to a number of GBK bytes (the width of the column it edits).
void limitBytes(QLineEdit *edit, int maxBytes);

} // namespace common
