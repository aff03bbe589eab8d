/*
 * Shows the message in a modal box over the active window. It maps the service's icon, button and
 * default-button codes to the box's own, and maps the chosen button back to an answer.
 */
#include "platform/MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class RealMessageService final : public MessageService {
public:
    int show(const QString& text, const QString& title, int buttons, int icon, int defaultButton) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(text);
        box.setWindowTitle(title.isEmpty() ? defaultTitle() : title);
        switch (icon) {
        case Critical: box.setIcon(QMessageBox::Critical); break;
        case Question: box.setIcon(QMessageBox::Question); break;
        case Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        QList<QMessageBox::StandardButton> order;
        switch (buttons) {
        case OkCancel: order = {QMessageBox::Ok, QMessageBox::Cancel}; break;
        case YesNoCancel: order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
        case YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
        default: order = {QMessageBox::Ok}; break;
        }
        for (auto b : order) box.addButton(b);
        // DefaultButton2 picks the second button and DefaultButton3 the third; an index past the
        // buttons, such as the third of OkCancel, sets no default.
        const int defaultIndex = defaultButton == DefaultButton3 ? 2 : defaultButton == DefaultButton2 ? 1 : 0;
        if (defaultIndex < order.size()) box.setDefaultButton(order.at(defaultIndex));
        // Escape answers Cancel when the box has one, else No; an OkOnly box gets no escape button
        // here.
        if (order.contains(QMessageBox::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
        else if (order.contains(QMessageBox::No)) box.setEscapeButton(QMessageBox::No);
        box.exec();
        switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes: return Yes;
        case QMessageBox::No: return No;
        case QMessageBox::Cancel: return Cancel;
        // A box closed without a standard button answers Ok when it has Ok, otherwise Cancel.
        default: return order.contains(QMessageBox::Ok) ? Ok : Cancel;
        }
    }
};

} // namespace

MessageService& messageBoxService()
{
    static RealMessageService service;
    return service;
}
