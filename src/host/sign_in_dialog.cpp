/*
 * Signs the user in, then lets them choose where to work. `SignInDialog::accept` gathers the
 * connection settings, calls `signIn` and closes the dialog only if the profile comes back with a
 * context; otherwise it shows the refusal and waits for another try. `askWhereToWork` needs such a
 * profile, since it starts from the context in it. Both dialogs get their frame from `furnish` and
 * fill in the form it returns.
 */
#include "host/sign_in_dialog.h"

#include "desktop/appearance.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qarvo {
namespace {

/// Gives the dialog its heading and buttons, and answers the form between them.
QFormLayout* furnish(QDialog& dialog, const QString& heading, const QString& acceptCaption)
{
    auto* emblem = new QLabel;
    emblem->setPixmap(drawing("qarvo").pixmap(2 * dialog.fontMetrics().height()));
    auto* title = new QLabel(heading);
    title->setTextFormat(Qt::PlainText);
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 1.35);
    title->setFont(large);
    auto* head = new QHBoxLayout;
    head->addWidget(emblem);
    head->addWidget(title, 1);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(acceptCaption, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout;
    auto* layout = new QVBoxLayout(&dialog);
    // Holds the dialog to the size its contents ask for, so it grows when the refusal appears and
    // the user cannot resize it. The strut below sets the least width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addStrut(widthOfCharacters(dialog, 48));
    layout->addLayout(head);
    layout->addLayout(form);
    layout->addWidget(buttons);
    form->setSpacing(6);
    return form;
}

// Each entry shows code and description but carries the bare code as its data, which `chosen`
// reads back. A usual code that is not offered gives -1 from `findData`, raised to 0, so the first
// entry is selected. Without offers nothing is selected and `chosen` answers an empty string.
QComboBox* offer(QFormLayout& form, const QString& prompt, const std::vector<Offer>& offers, const std::string& usual)
{
    auto* drop = new QComboBox;
    for (const Offer& offer : offers)
        drop->addItem(qt(offer.code + " - " + offer.description), qt(offer.code));
    drop->setCurrentIndex(std::max(0, drop->findData(qt(usual))));
    form.addRow(prompt, drop);
    return drop;
}

std::string chosen(const QComboBox* drop)
{
    return drop->currentData().toString().toStdString();
}

} // namespace

// `password_` stays null when there are logins to choose from, and the other code tests it to
// learn whether a password is asked.
SignInDialog::SignInDialog(std::string server, const std::string& usualLogin, const std::vector<std::string>& logins)
    : user_{.connection = {.server = std::move(server)}}, refusal_(new QLabel)
{
    setWindowTitle("Sign In");
    QFormLayout* form = furnish(*this, "Materials and tools for production", "Sign In");
    if (logins.empty()) {
        form->addRow("&User:", login_ = new QLineEdit);
        form->addRow("&Password:", password_ = new QLineEdit);
        password_->setEchoMode(QLineEdit::Password);
    } else {
        auto* choice = new QComboBox;
        form->addRow("&User:", choice);
        choice->setEditable(true);
        // A name typed by hand is accepted but not added to the list.
        choice->setInsertPolicy(QComboBox::NoInsert);
        choice->setCompleter(nullptr); // it would take the first Enter for itself
        for (const std::string& login : logins)
            choice->addItem(qt(login));
        choice->setCurrentIndex(choice->findText(qt(usualLogin)));
        login_ = choice->lineEdit();
    }
    // Set as text as well, because a usual login missing from the list selects no entry above.
    login_->setText(qt(usualLogin));
    // The keyboard starts at the password if one is asked and the user is already known, otherwise
    // at the name.
    login_->selectAll();
    (password_ && !usualLogin.empty() ? password_ : login_)->setFocus();

    refusal_->setObjectName("refusal");
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    refusal_->hide();
    colourAsWarning(*refusal_, true);
    form->addRow(refusal_);
}

// Runs for the accepting button and can be repeated until it succeeds. The name is trimmed and put
// in lower case, so " Anna " signs in as "anna"; the password is taken as typed.
void SignInDialog::accept()
{
    // Without a name, the server would be asked for the account of the desktop.
    user_.connection.user = login_->text().trimmed().toLower().toStdString();
    user_.connection.password = password_ ? password_->text().toStdString() : "";
    QApplication::setOverrideCursor(Qt::WaitCursor);
    user_.profile =
        user_.connection.user.empty() ? SignInResult{.refusal = "Enter your user name."} : signIn(user_.connection);
    QApplication::restoreOverrideCursor();
    if (user_.profile.context) {
        // Escape from the site and period shows this dialog again, and an earlier refusal no longer holds.
        refusal_->hide();
        return QDialog::accept();
    }

    refusal_->setText(qt(user_.profile.refusal));
    refusal_->show();
    // After a refused sign-in the password is the likelier thing to retype; with no name given, or
    // no password asked, it is the name.
    QLineEdit* again = password_ && !user_.connection.user.empty() ? password_ : login_;
    again->selectAll();
    again->setFocus();
}

std::optional<HostContext> askWhereToWork(const SignInResult& profile, QWidget* parent)
{
    // The choices go into a copy, so cancelling leaves the caller's profile as it was.
    HostContext context = *profile.context;
    QDialog dialog(parent);
    dialog.setWindowTitle("Site and Period");
    QFormLayout* form = furnish(dialog, qt(profile.userName.empty() ? context.currentLogin : profile.userName), "OK");
    QComboBox* site = offer(*form, "&Site:", profile.sites, context.currentSiteID);
    const QComboBox* entity = offer(*form, "&Entity:", profile.entities, context.currentEntityID);
    const QComboBox* period = offer(*form, "&Period:", profile.periods, std::to_string(context.currentPeriod));
    site->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    context.currentSiteID = chosen(site);
    context.currentEntityID = chosen(entity);
    // `offer` stored the period's code as text, so it is turned back into a number here.
    workInPeriod(context, period->currentData().toInt());
    return context;
}

} // namespace qarvo
