#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace vo {

// Asks for a deal number, showing `current` (the deal on the table) to start from. OK takes a
// number from 0 to 4294967295 and refuses anything else with a message; Esc cancels.
class DealNumberDialog : public QDialog {
    Q_OBJECT

public:
    // `caption` names the message box of a bad number.
    DealNumberDialog(std::optional<std::uint32_t> current, const QString& caption,
                     QWidget* parent = nullptr);

    // The number typed, once the dialog was accepted.
    std::uint32_t number() const { return number_; }

    QLineEdit* NumberEdit = nullptr;

    void accept() override;

private:
    QString caption_;
    std::uint32_t number_ = 0;
};

}  // namespace vo
