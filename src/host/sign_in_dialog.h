#pragma once

#include "platform/access/sign_in.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace qarvo {

/// A user whom the server has let in. The password stays in memory only: each procedure connects with it.
struct SignedInUser {
    ConnectionSettings connection;
    SignInResult profile;
};

/// Asks who the user is, and stays open with the reason until the server lets them in.
class SignInDialog : public QDialog {
public:
    /// With `logins` to choose from, the server is the private one, and no password is asked.
    SignInDialog(std::string server, const std::string& usualLogin, const std::vector<std::string>& logins);

    void accept() override;
    [[nodiscard]] const SignedInUser& user() const { return user_; }

private:
    SignedInUser user_;
    QLineEdit* login_;
    QLineEdit* password_ = nullptr;
    QLabel* refusal_;
};

/// Asks for the site, entity and period to work in, and answers the user's context with them.
[[nodiscard]] std::optional<HostContext> askWhereToWork(const SignInResult& profile, QWidget* parent);

} // namespace qarvo
