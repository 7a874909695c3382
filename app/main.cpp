#include "app/own_options.h"
#include "app/window_system_check.h"
#include "cli/terminal_safe_text.h"
#include "digitry/settings.h"
#include "window/tform1.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int print(std::FILE* stream, const std::string& text) {
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0 ? 0 : 1;
}

enum ExitCode { kNoWindow = 1, kUsageError = 2 };

} // namespace

int main(int argc, char** argv) {
    // The locale tells how to show what the user gave in a message; Qt sets the same one later.
    std::setlocale(LC_ALL, "");
    const digitry::app::StartRequest request = digitry::app::readStartRequest(argc, argv);
    switch (request.option) {
    case digitry::app::OwnOption::Help:
        return print(stdout, digitry::app::helpText());
    case digitry::app::OwnOption::Version:
        return print(stdout, digitry::app::versionText());
    case digitry::app::OwnOption::UsageError:
        print(stderr, "digitry: " + digitry::cli::terminalSafe(request.usageError) + '\n' +
                          digitry::app::usageText() + "Try 'digitry --help' for more.\n");
        return kUsageError;
    case digitry::app::OwnOption::None:
        break;
    }
    const digitry::app::WindowSystemChoice choice = digitry::app::chooseWindowSystem(
        argc, argv, [](const char* name) -> const char* { return std::getenv(name); });
    if (choice.platforms.empty()) {
        print(stderr,
              "digitry: cannot open a window: " + digitry::cli::terminalSafe(choice.whyNone) +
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
