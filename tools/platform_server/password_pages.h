#pragma once

#include <string_view>

#include "platform_server/pages.h"
#include "platform_server/services.h"

namespace platform_server {

// The password pages behind the game's "Forgot password?": a reset link by e-mail for a player who
// forgot the password, and a change for one who knows it. Neither tells whether an address has an
// account, and both are throttled as sign-in is.
class PasswordPages {
  public:
    static constexpr const char* kPath = "/changepassword";
    static constexpr const char* kForgotPath = "/changepassword/forgot";
    static constexpr const char* kResetPath = "/changepassword/reset";

    explicit PasswordPages(Services& services) : services_(services) {}

    PageAnswer Start();
    PageAnswer ChangePassword(const Form& form);
    PageAnswer SendResetLink(const Form& form);
    PageAnswer ResetForm(std::string_view token);
    PageAnswer Reset(const Form& form);

  private:
    PageAnswer InvalidLink();
    // Why the two new passwords cannot be set, or empty when they can.
    static std::string CheckNewPasswords(const Form& form);

    Services& services_;
};

}  // namespace platform_server
