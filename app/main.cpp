#include "app/own_options.h"
#include "app/window_system_check.h"
#include "digitry/settings.h"
#include "terminal/terminal_safe_text.h"
#include "window/tform1.h"

#include <QApplication>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int print(std::FILE* stream, const std::string& text) {
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0 ? 0 : 1;
}

enum ExitCode { kNoWindow = 1, kUsageError = 2 };

// Writes an answer (`what`: "the help", "the version") on standard output; where that fails,
// says why on standard error, as digitry-solve does, and ends with 1.
int answer(const std::string& text, const char* what) {
    errno = 0;
    if (print(stdout, text) == 0) {
        return 0;
    }
    const int error = errno;
    print(stderr, std::string("digitry: cannot write ") + what + ": " +
                      (error != 0 ? std::strerror(error) : "output error") + '\n');
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // The locale tells how to show what the user gave in a message; Qt sets the same one later.
    std::setlocale(LC_ALL, "");
    const digitry::app::StartRequest request = digitry::app::readStartRequest(argc, argv);
    switch (request.option) {
    case digitry::app::OwnOption::Help:
        return answer(digitry::app::helpText(), "the help");
    case digitry::app::OwnOption::Version:
        return answer(digitry::app::versionText(), "the version");
    case digitry::app::OwnOption::UsageError:
        print(stderr, "digitry: " + digitry::terminal::terminalSafe(request.usageError) + '\n' +
                          digitry::app::usageText() + "Try 'digitry --help' for more.\n");
        return kUsageError;
    case digitry::app::OwnOption::None:
        break;
    }
    const digitry::app::WindowSystemChoice choice = digitry::app::chooseWindowSystem(
        argc, argv, [](const char* name) -> const char* { return std::getenv(name); });
    if (choice.platforms.empty()) {
        print(stderr,
              "digitry: cannot open a window: " + digitry::terminal::terminalSafe(choice.whyNone) +
                  "; digitry-solve TARGET DIGITS solves on the command line\n");
        return kNoWindow;
    }
    // Qt takes the last -platform given.
    std::string platformOption = "-platform";
    std::string platforms = choice.platforms;
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.end(), {platformOption.data(), platforms.data(), nullptr});
    int argumentCount = argc + 2;
    QApplication application(argumentCount, arguments.data());
    // Lets the desktop match the window to its menu entry, for the dock's icon and name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(digitry::kApplicationId));
    digitry::window::TForm1 form;
    form.show();
    return QApplication::exec();
}
