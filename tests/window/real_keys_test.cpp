// The key filter fed by a real X server: xdotool types through XTEST, and the keys reach the
// fields the way a keyboard's do, with the text the keyboard layout gives them. Synthesized
// Qt Test events cannot show what this shows: the text a real Delete carries, and a digit of
// another script typed as a character of its own.
//
// Runs on a private Xvfb server (tests/e2e/on_x_server.sh) on the xcb platform; skipped
// elsewhere.
#include "skip_or_fail.h"
#include "window/tform1.h"
#include "window/toolkit/system_beep.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

using digitry::window::TForm1;

namespace {

// A keysym put on a key that has none, on the display's own keyboard, for as long as it lives.
// A key bound only for the moment of typing (as xdotool binds a character the layout lacks)
// may be read back unbound by a program that reads the keyboard's new map late; one bound for
// the whole row is there whenever the program reads it.
constexpr xcb_keysym_t kArabicIndicThree = 0x1000663; // U+0663 as a keysym

class SpareKeyBinding {
public:
    explicit SpareKeyBinding(xcb_keysym_t keysym)
        : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const xcb_keycode_t first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
        if (map == nullptr) {
            return;
        }
        perKey_ = map->keysyms_per_keycode;
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map);
        for (int key = count - 1; key >= 0 && keycode_ == 0; --key) {
            const xcb_keysym_t* own = keysyms + key * perKey_;
            if (std::all_of(own, own + perKey_, [](xcb_keysym_t sym) { return sym == 0; })) {
                keycode_ = static_cast<xcb_keycode_t>(first + key);
            }
        }
        free(map);
        // Unshifted and shifted alike.
        bind({keysym, keysym});
    }
    ~SpareKeyBinding() {
        bind({});
        xcb_disconnect(connection_);
    }
    SpareKeyBinding(const SpareKeyBinding&) = delete;
    SpareKeyBinding& operator=(const SpareKeyBinding&) = delete;

    bool bound() const { return keycode_ != 0; }

private:
    void bind(std::vector<xcb_keysym_t> keysyms) {
        if (keycode_ == 0) {
            return;
        }
        keysyms.resize(perKey_, 0);
        xcb_change_keyboard_mapping(connection_, 1, keycode_, perKey_, keysyms.data());
        // A round trip: the server has made the change before anyone types.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    xcb_keycode_t keycode_ = 0;
    std::uint8_t perKey_ = 0;
};

} // namespace

class RealKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void typedIntoSourceDigits_data();
    void typedIntoSourceDigits();

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<SpareKeyBinding> arabicIndicThree_;
    int beeps_ = 0;
};

void RealKeysTest::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb") {
        DIGITRY_QSKIP_OR_FAIL(
            QStringLiteral("needs a real X server (run under tests/e2e/on_x_server.sh)"));
    }
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is not installed");
    digitry::window::setBeepForTesting([this] { ++beeps_; });
    arabicIndicThree_ = std::make_unique<SpareKeyBinding>(kArabicIndicThree);
    QVERIFY2(arabicIndicThree_->bound(), "no spare key for the Arabic-Indic three");
}

void RealKeysTest::cleanupTestCase() {
    arabicIndicThree_.reset();
}

void RealKeysTest::cleanup() {
    form_.reset();
}

void RealKeysTest::typedIntoSourceDigits_data() {
    QTest::addColumn<QStringList>("xdotool");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // Every row ends by typing 0, so that the test can wait for the field to show it: the
    // keys before it have arrived by then.
    QTest::newRow("digits") << QStringList{QStringLiteral("type"), QStringLiteral("120")}
                            << "99999120" << 0;
    QTest::newRow("left then delete")
        << QStringList{QStringLiteral("key"), QStringLiteral("Left"), QStringLiteral("Delete"),
                       QStringLiteral("type"), QStringLiteral("0")}
        << "99990" << 0;
    QTest::newRow("backspace") << QStringList{QStringLiteral("key"), QStringLiteral("BackSpace"),
                                              QStringLiteral("type"), QStringLiteral("0")}
                               << "99990" << 0;
    QTest::newRow("letter") << QStringList{QStringLiteral("type"), QStringLiteral("a0")} << "999990"
                            << 1;
    // No key of the server's layout has it; the test has put it on a spare key.
    QTest::newRow("Arabic-Indic three")
        << QStringList{QStringLiteral("key"), QStringLiteral("U0663"), QStringLiteral("type"),
                       QStringLiteral("0")}
        << "999990" << 1;
    QTest::newRow("enter") << QStringList{QStringLiteral("key"), QStringLiteral("Return"),
                                          QStringLiteral("type"), QStringLiteral("0")}
                           << "999990" << 1;
}

void RealKeysTest::typedIntoSourceDigits() {
    QFETCH(QStringList, xdotool);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    beeps_ = 0;
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    form_->SourceEdt->setFocus();
    form_->SourceEdt->end(false);

    QProcess typist;
    typist.start(QStringLiteral("xdotool"), xdotool);
    QVERIFY(typist.waitForStarted());
    // The keys arrive through the event loop, which must keep running while xdotool types.
    QTRY_COMPARE_WITH_TIMEOUT(form_->SourceEdt->text(), text, 10000);
    QTRY_COMPARE(typist.state(), QProcess::NotRunning);
    QCOMPARE(typist.exitCode(), 0);
    QCOMPARE(beeps_, beeps);
    QCOMPARE(form_->SolutionBox->count(), 0);
}

QTEST_MAIN(RealKeysTest)
#include "real_keys_test.moc"
