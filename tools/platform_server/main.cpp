// The reference platform server as a program of its own.

#include <termios.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform_server/secrets.h"
#include "platform_server/standalone.h"

namespace {

// The defaults "content" and "platform-data" are set in main, so a change there must be made in
// this text too.
const char* const kUsage =
    "usage: platform_server [options]\n"
    "  --content DIR     the game's content folder: seed, pictures, API key (default: content)\n"
    "  --data DIR        the data folder: database, outbox, log (default: platform-data)\n"
    "  --db FILE         another database file than DIR/platform.sqlite3\n"
    "  --host ADDRESS    the address to listen on (default: 127.0.0.1)\n"
    "  --port N          the port (default: 0, a free one)\n"
    "  --fault PATH=KIND a fault on demand for PATH; KIND is delay:MS, status:CODE[:BODY], close,\n"
    "                    half (half the answer, then close) or malformed (half the answer as all of it)\n"
    "  --web-bundle DIR  also serve the web game's bundle folder under /play/\n"
    "  --add-account EMAIL FIRST LAST ZIP\n"
    "                    add an account, reading its password from the first line of stdin, and exit\n"
    "  --hash-password   print the argon2id hash of the password on the first line of stdin (a seed\n"
    "                    account's \"passwordHash\") and exit\n"
    "  --help            this text\n"
    "Prints \"platform server: listening on http://HOST:PORT\" once it answers; stops on SIGINT or "
    "SIGTERM.\n";

// Exit code 2 stands for a command line, password input or content folder that cannot be used; 1
// is for an account or a hash that could not be made.
int Refuse(const std::string& why) {
    std::cerr << "platform_server: " << why << "\n" << kUsage;
    return 2;
}

bool Port(std::string_view text, int& port) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end test turns away trailing text such as "80x". port is written before the range is
    // checked, so 70000 is stored and then refused; callers must not use it after false.
    return error == std::errc{} && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

// The first line of stdin, not echoed when it is typed at a terminal.
bool ReadPassword(std::string& password) {
    termios old{};
    // Piped input skips the terminal handling, so a script can feed the password in without a
    // prompt.
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &old) == 0;
    if (terminal) {
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        // Goes to stderr, so that stdout carries just the result, such as the hash.
        std::cerr << "password: " << std::flush;
    }
    // The outcome is kept until echo is back on, or a failed read would leave the terminal silent.
    // An empty line counts as read; end of input before any character does not.
    const bool read = static_cast<bool>(std::getline(std::cin, password));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::cerr << "\n";
    }
    return read;
}

int AddAccount(const platform_server::ServerOptions& options, const platform_server::Account& account) {
    std::string password;
    if (!ReadPassword(password)) return Refuse("--add-account reads the password from stdin");
    std::string reason;
    // A failure here is not one of usage, so the reason is printed without the usage text.
    if (!platform_server::AddAccount(options, account, password, reason)) {
        std::cerr << "platform_server: " << reason << "\n";
        return 1;
    }
    std::cout << "platform server: added " << account.email << "\n";
    return 0;
}

// The hash the server would store, for a seed file to ship.
int PrintPasswordHash() {
    std::string password;
    if (!ReadPassword(password)) return Refuse("--hash-password reads the password from stdin");
    // The cost comes from a default-constructed ServerOptions, as the options parsed by main are
    // not passed in.
    const std::string hash =
        platform_server::secrets::HashPassword(password, platform_server::ServerOptions().passwordCost);
    if (hash.empty()) return 1;
    std::cout << hash << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform_server::ServerOptions options;
    options.dataFolder = "platform-data";
    options.logToStderr = true;
    std::string content = "content";
    std::optional<platform_server::Account> newAccount;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option given last without its value fails its hasValue test and falls through to the
        // refusal at the end.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--hash-password") {
            // Acts at once, so arguments after it are not even checked.
            return PrintPasswordHash();
        } else if (arg == "--content" && hasValue) {
            content = args[++i];
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = args[++i];
        } else if (arg == "--db" && hasValue) {
            options.databaseFile = args[++i];
        } else if (arg == "--host" && hasValue) {
            options.host = args[++i];
        } else if (arg == "--port" && hasValue) {
            if (!Port(args[++i], options.port)) return Refuse("not a port: " + std::string(args[i]));
        } else if (arg == "--web-bundle" && hasValue) {
            options.webFolder = args[++i];
        } else if (arg == "--fault" && hasValue) {
            auto fault = platform_server::Faults::Parse(args[++i]);
            if (!fault) return Refuse("not a fault: " + std::string(args[i]));
            // Appended, so --fault can be given more than once.
            options.faults.push_back(std::move(*fault));
        } else if (arg == "--add-account" && i + 4 < args.size()) {
            // The four values must all follow: with the option at index 2, i + 4 < size needs at
            // least 7 arguments. With fewer, the option is refused like an unknown one.
            newAccount = platform_server::Account{0,
                                                  std::string(args[i + 1]),
                                                  std::string(args[i + 2]),
                                                  std::string(args[i + 3]),
                                                  std::string(args[i + 4]),
                                                  ""};
            i += 4;
        } else {
            return Refuse("unknown option or missing value: " + std::string(arg));
        }
    }
    // Done after the loop, so that --data and --db count even when they come after --add-account,
    // and before the content folder is used, which adding an account does not need.
    if (newAccount) return AddAccount(options, *newAccount);
    std::string reason;
    if (!platform_server::UseContentFolder(content, options, reason)) return Refuse(reason);
    return platform_server::RunUntilSignalled(std::move(options), std::cout, std::cerr);
}
