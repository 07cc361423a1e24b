#pragma once

#include <string>
#include <vector>

#include "platform/account/web_comms.h"
#include "platform/support/platform_fixture.h"

namespace platformtest {

// The API client against the embedded server, with the overlay's and the ad manager's handlers
// set to write each hand-over into `seam`, in order. The overlay's sign-in handler goes on to
// the profile as the real one does.
class WebCommsTest : public PlatformTest {
  protected:
    WebCommsTest() { RecordSeam(); }

    // Sets the recording handlers (again, after a reset of the statics).
    void RecordSeam();

    // Steps until the answer to the call of this hash has been handled.
    bool Answered(const std::string& hash);

    std::vector<std::string> seam;
    // Whether the sign-in handler goes on to the profile.
    bool followSignIn = true;
};

}  // namespace platformtest
