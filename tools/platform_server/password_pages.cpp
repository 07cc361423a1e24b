/*
 * Lets a player change a password in two ways: with the current one, or through a mailed link.
 * ChangePassword checks the form, counts the attempt, verifies the old password and stores the new
 * one. The other way runs over three requests: SendResetLink issues a token and mails it,
 * ResetForm puts it into a form, and Reset spends it and stores the password. Two throttles hold
 * back repeated tries, one counted by account id, the other by a key made from the e-mail address.
 */
#include "platform_server/password_pages.h"

#include <cstring>

#include "platform_server/html.h"
#include "platform_server/text.h"

namespace platform_server {

namespace {

using html::Escape;
using html::Field;
using html::Paragraph;

constexpr const char* kTitle = "Change password";
// Shown whether or not an account was found, so the wording must not confirm that a mail was sent.
constexpr const char* kLinkSent =
    "If an account has this e-mail address, a link to set a new password is on its way to it. "
    "The link works once, for one hour.";

std::string ForgotForm(const Form& form) {
    std::string body = "<h2>Forgot your password?</h2>\n";
    body += Paragraph("Give the e-mail address of your account: a link to set a new password goes there.");
    body += "<form method=\"post\" action=\"" + std::string(PasswordPages::kForgotPath) + "\">\n";
    // The field is called resetEmail because both forms share a page and are refilled from the
    // same Form; as "email" it would also fill the other form.
    body += Field("E-mail address", "resetEmail", "email", Value(form, "resetEmail"));
    return body + "<button type=\"submit\">Send the link</button></form>\n";
}

std::string ChangeForm(const Form& form) {
    std::string body = "<h2>Know your password?</h2>\n";
    body += "<form method=\"post\" action=\"" + std::string(PasswordPages::kPath) + "\">\n";
    body += Field("E-mail address", "email", "email", Value(form, "email"));
    body += Field("Current password", "password", "password");
    body += Field("New password (at least 8 characters)", "newPassword", "password");
    body += Field("New password again", "newPassword2", "password");
    return body + "<button type=\"submit\">Change password</button></form>\n";
}

std::string NewPasswordForm(std::string_view token) {
    std::string body = "<form method=\"post\" action=\"" + std::string(PasswordPages::kResetPath) + "\">\n";
    // The token came in the link's query, but Reset reads it from the posted fields, so the form
    // has to carry it along.
    body += "<input type=\"hidden\" name=\"token\" value=\"" + Escape(token) + "\">\n";
    body += Field("New password (at least 8 characters)", "newPassword", "password");
    body += Field("New password again", "newPassword2", "password");
    return body + "<button type=\"submit\">Set the new password</button></form>\n";
}

PageAnswer StartPage(int status, const Form& form, std::string_view error) {
    const std::string shown = error.empty() ? "" : Paragraph(error, "error");
    return {status, html::Page(kTitle, shown + ForgotForm(form) + ChangeForm(form))};
}

PageAnswer Stored(bool ok) {
    if (!ok)
        return {500, html::Page(kTitle,
                                Paragraph("The password could not be stored. Please try again.", "error"))};
    return {200, html::Page("Password changed", Paragraph("Your new password works from now on."))};
}

std::string Waiting(int64_t seconds) { return "Please wait " + std::to_string(seconds) + " seconds."; }

// Reset requests are counted per address, known or not, so that the count says nothing either.
int64_t AddressKey(std::string_view email) {
    const std::string hash = secrets::Sha256Hex(Lowered(email));
    int64_t key = 0;
    std::memcpy(&key, hash.data(), sizeof key);
    return key;
}

}  // namespace

PageAnswer PasswordPages::Start() { return StartPage(200, {}, ""); }

// Returns the first problem found, or an empty string when the new password may be used.
// ChangePassword and Reset share it, so both ways apply the same rules.
std::string PasswordPages::CheckNewPasswords(const Form& form) {
    const std::string newPassword = Value(form, "newPassword");
    std::string error = Accounts::CheckPassword(newPassword);
    if (error.empty() && newPassword != Value(form, "newPassword2")) error = "The two new passwords differ.";
    return error;
}

PageAnswer PasswordPages::ChangePassword(const Form& form) {
    std::optional<Account> account = services_.accounts.FindByEmail(Value(form, "email"));
    std::string error = CheckNewPasswords(form);
    // Checked before the throttle, so a mistyped new password does not count as a wrong guess at
    // the current one.
    if (!error.empty()) return StartPage(400, form, error);
    // An unknown address reads as a wrong password.
    constexpr const char* kWrong = "The e-mail address or the current password is wrong.";
    if (!account) return StartPage(400, form, kWrong);
    // The attempt is counted before the password is verified, and a result of zero lets it go on.
    // Otherwise the result is the wait: 30 reads as "Please wait 30 seconds."
    if (int64_t wait = services_.throttle.Attempt(account->id, UnixSeconds(services_.clock)))
        return StartPage(429, form, "Too many wrong passwords. " + Waiting(wait));
    if (!services_.accounts.VerifyPassword(account->id, Value(form, "password")))
        return StartPage(400, form, kWrong);
    // Reached with the right current password, so the attempts counted for this account are
    // cleared.
    services_.throttle.Succeeded(account->id);
    return Stored(services_.accounts.SetPassword(account->id, Value(form, "newPassword")));
}

PageAnswer PasswordPages::SendResetLink(const Form& form) {
    const std::string email = Value(form, "resetEmail");
    if (email.empty()) return StartPage(400, form, "Please give your e-mail address.");
    // Counting comes before the account lookup; the limit therefore works alike for known and
    // unknown addresses.
    if (int64_t wait = services_.resetThrottle.Attempt(AddressKey(email), UnixSeconds(services_.clock)))
        return StartPage(429, form, "Too many links asked for this address. " + Waiting(wait));
    if (std::optional<Account> account = services_.accounts.FindByEmail(email)) {
        // Issue can fail. The link is then built with an empty token, but the check on the token
        // further down keeps that mail from being sent.
        std::optional<std::string> token = services_.resets.Issue(account->id);
        const std::string link = services_.root + kResetPath + "?token=" + token.value_or("");
        const Mail mail{account->email, "Set a new Quorbit password",
                        "Hello " + account->firstName +
                            ",\n\nsomeone asked to set a new password for your Quorbit "
                            "account. Open this link to choose it (it works once, for one hour):\n\n" +
                            link + "\n\nIf it was not you, ignore this mail: your password stays as it is.\n",
                        "Quorbit Accounts <accounts@quorbit.localhost>"};
        // A failure here is not told either: the page reads the same for every address.
        if (token) services_.outbox.Send(mail);
    }
    return {200, html::Page("Check your mail", Paragraph(kLinkSent))};
}

// Answers 410 and offers the request form again, so a reader with a spent or expired link can ask
// for another at once.
PageAnswer PasswordPages::InvalidLink() {
    return {410,
            html::Page(kTitle, Paragraph("This link is no longer valid: it was used, or its hour has passed. "
                                         "Ask for a new one.",
                                         "error") +
                                   ForgotForm({}))};
}

PageAnswer PasswordPages::ResetForm(std::string_view token) {
    // Owner looks the token up without spending it, so opening or reloading the link leaves it
    // usable for the form's submission.
    if (!services_.resets.Owner(token)) return InvalidLink();
    return {200, html::Page(kTitle, NewPasswordForm(token))};
}

PageAnswer PasswordPages::Reset(const Form& form) {
    const std::string token = Value(form, "token");
    if (!services_.resets.Owner(token)) return InvalidLink();
    // The token is still unspent here, and the form is shown again with it, so a typing mistake
    // does not cost the reader the link.
    if (std::string error = CheckNewPasswords(form); !error.empty())
        return {400, html::Page(kTitle, Paragraph(error, "error") + NewPasswordForm(token))};
    // Use spends the token and has the final say: it may have expired or been used by another
    // request since the Owner check above.
    std::optional<int64_t> owner = services_.resets.Use(token);
    if (!owner) return InvalidLink();
    // The owner of the address has shown it: the guesses and links counted before are forgiven.
    services_.throttle.Succeeded(*owner);
    // The link throttle is keyed by address, not by account id, so the account is loaded for its
    // e-mail; if it is not found, that counter stays as it is.
    if (std::optional<Account> account = services_.accounts.FindById(*owner))
        services_.resetThrottle.Succeeded(AddressKey(account->email));
    return Stored(services_.accounts.SetPassword(*owner, Value(form, "newPassword")));
}

}  // namespace platform_server
