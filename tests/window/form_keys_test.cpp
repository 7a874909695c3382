// The keys of the form: the key filter fed synthesized keys, text of several characters and
// input-method commits, pasting, the fields' context menu, Tab order, and which keys press
// Solve.
#include "form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include <memory>
#include <optional>

using namespace digitry::testing;

// Qt Test runs init before each data row and the inherited cleanup after it, whether the row
// passed or not. A row therefore starts with a beep count of 0 and no form, and builds its own
// form first.
class FormKeysTest : public FormTest {
    Q_OBJECT

protected:
    void putBack() override;

private slots:
    void initTestCase();
    void init();
    void keyFilter_data();
    void keyFilter();
    void pasteIsNotFiltered_data();
    void pasteIsNotFiltered();
    void fieldMenuNamesNoRefusedShortcut_data();
    void fieldMenuNamesNoRefusedShortcut();
    void textOfSeveralCharacters_data();
    void textOfSeveralCharacters();
    void inputMethodReplaces_data();
    void inputMethodReplaces();
    void tabOrder();
    void enterAndSpacePressSolveOnlyOnTheButton_data();
    void enterAndSpacePressSolveOnlyOnTheButton();

private:
    // An optional, so that a new counter can be made for every row and destroyed at a chosen
    // moment in putBack, not only with the test object.
    std::optional<BeepCounter> beeps_;
    // The desktop's own setting, read once in initTestCase and written back after each row.
    bool showsShortcuts_ = false;
};

void FormKeysTest::init() {
    // The counter is in place before the row builds its form, so a beep while the form is built or
    // shown would count too.
    beeps_.emplace();
}

void FormKeysTest::putBack() {
    // By now cleanup has destroyed the form, so a beep from its destruction still lands in the
    // counter instead of sounding.
    beeps_.reset();
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(showsShortcuts_);
}

void FormKeysTest::initTestCase() {
    // Read before the first test runs, since fieldMenuNamesNoRefusedShortcut changes the setting
    // and putBack needs the value from before that.
    showsShortcuts_ = QGuiApplication::styleHints()->showShortcutsInContextMenus();
}

// Every case is made once for each of the two fields, so both must filter alike. The text column
// is the whole text afterwards, start text included, and beeps is the total for the row: "+x" is
// two refused keys and so two beeps.
void FormKeysTest::keyFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        QTestEventList events;
        for (const auto& [key, modifiers] : list) {
            events.addKeyClick(key, modifiers);
        }
        return events;
    };
    const auto chars = [](const char* typed) {
        QTestEventList events;
        for (const char* c = typed; *c != '\0'; ++c) {
            events.addKeyClick(*c);
        }
        return events;
    };
    for (const char* field : {"TargetEdt", "SourceEdt"}) {
        // The expected texts are built from what the form opens with, so a change to a field's
        // start text has to be made here as well.
        const QString start = QString::fromLatin1(field) == u"TargetEdt" ? QStringLiteral("10")
                                                                         : QStringLiteral("99999");
        QTest::addRow("%s digits", field)
            << field << chars("0123456789") << start + QStringLiteral("0123456789") << 0;
        QTest::addRow("%s letter", field) << field << chars("a") << start << 1;
        QTest::addRow("%s blank", field) << field << chars(" ") << start << 1;
        QTest::addRow("%s minus", field) << field << chars("-") << start << 1;
        QTest::addRow("%s plus and x", field) << field << chars("+x") << start << 2;
        // Enter and Escape put no character into a line edit anyway; what these rows pin down is
        // the beep, which shows that the filter refuses them instead of letting them through.
        QTest::addRow("%s enter", field)
            << field << keys({{Qt::Key_Return, Qt::NoModifier}}) << start << 1;
        QTest::addRow("%s escape", field)
            << field << keys({{Qt::Key_Escape, Qt::NoModifier}}) << start << 1;
        // Four refused keys, four beeps, and the text unchanged. Ctrl+V is a real trial because
        // keyFilter fills the clipboard with "55" first: a paste that got through would turn 10
        // into 1055.
        QTest::addRow("%s ctrl c v x z", field) << field
                                                << keys({{Qt::Key_C, Qt::ControlModifier},
                                                         {Qt::Key_V, Qt::ControlModifier},
                                                         {Qt::Key_X, Qt::ControlModifier},
                                                         {Qt::Key_Z, Qt::ControlModifier}})
                                                << start << 4;
        QTest::addRow("%s backspace", field)
            << field << keys({{Qt::Key_Backspace, Qt::NoModifier}}) << start.chopped(1) << 0;
        // The cursor starts at the end, where Delete has nothing to remove. Left moves it before
        // the last character, so 10 becomes 1, and neither key beeps.
        QTest::addRow("%s left then delete", field)
            << field << keys({{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}})
            << start.chopped(1) << 0;
        // Shows that Home gets through the filter: the 7 lands in front, giving 710 or 799999. Had
        // Home been refused, the digit would come last and a beep would be counted.
        QTest::addRow("%s home then digit", field) << field << [&] {
            QTestEventList events = keys({{Qt::Key_Home, Qt::NoModifier}});
            events.addKeyClick('7');
            return events;
        }() << u'7' + start << 0;
        QTest::addRow("%s end after home", field) << field << [&] {
            QTestEventList events =
                keys({{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}});
            events.addKeyClick('5');
            return events;
        }() << start + u'5' << 0;
    }
}

void FormKeysTest::keyFilter() {
    QFETCH(QString, field);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QApplication::clipboard()->setText(QStringLiteral("55"));
    auto* edit = form_->findChild<QLineEdit*>(field);
    edit->setFocus();
    // Puts the cursor behind the text with nothing selected, so typed digits are added to the
    // start text instead of replacing a selection.
    edit->end(false);
    keys.simulate(edit);
    QCOMPARE(edit->text(), text);
    QCOMPARE(beeps_->count, beeps);
    QCOMPARE(form_->SolutionBox->count(), 0); // Enter in a field never presses Solve
}

void FormKeysTest::pasteIsNotFiltered_data() {
    QTest::addColumn<bool>("shiftInsert"); // false: the context menu's paste
    QTest::newRow("shift insert") << true;
    QTest::newRow("context menu paste") << false;
}

// Text from the clipboard goes in whole, letters and signs included, and without a beep. The two
// rows reach the field differently: Shift+Insert arrives as a key event and so passes the key
// filter, while paste() is called on the field directly.
void FormKeysTest::pasteIsNotFiltered() {
    QFETCH(bool, shiftInsert);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QApplication::clipboard()->setText(QStringLiteral("a-b"));
    form_->SourceEdt->setFocus();
    form_->SourceEdt->end(false);
    if (shiftInsert) {
        QTest::keyClick(form_->SourceEdt, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        form_->SourceEdt->paste();
    }
    QCOMPARE(form_->SourceEdt->text(), QStringLiteral("99999a-b"));
    QCOMPARE(beeps_->count, 0);
}

void FormKeysTest::fieldMenuNamesNoRefusedShortcut_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("target") << "TargetEdt";
    QTest::newRow("source") << "SourceEdt";
}

// A field's context menu, on a desktop that shows shortcuts in menus: its actions, without the
// shortcuts, each Ctrl and a letter that the key filter refuses with a beep; and its Select
// All, Copy and Paste at work.
void FormKeysTest::fieldMenuNamesNoRefusedShortcut() {
    QFETCH(QString, field);
    // Set before the form exists, so that the menu is built under the setting that would show
    // shortcuts; putBack restores it even when a check below fails.
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    auto* edit = form_->findChild<QLineEdit*>(field);
    edit->setFocus();
    const QString start = edit->text();
    // Opens the menu as a right click does, reads its entries and chooses `entry`.
    const auto choose = [edit](const QString& entry) {
        const QPoint at(5, 5);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &click);
        QStringList entries;
        // The menu is not reachable from the field, so it is picked up as the popup now open.
        // Without one the list returned is empty, and the comparison of entries fails.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return entries;
        }
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                entries << action->text();
                // The whole text has to match, ampersand included. If no action matches, chosen
                // stays null and nothing is triggered, which the checks after each call would
                // show.
                chosen = action->text() == entry ? action : chosen;
            }
        }
        // The menu is closed before the action runs, as after a real click. A widget set to delete
        // itself on closing does so later, from the event loop, so the action is still alive for
        // trigger().
        menu->close();
        if (chosen != nullptr) {
            chosen->trigger();
        }
        return entries;
    };
    // The three choices build on each other: Select All leaves the text selected, Copy takes that
    // selection, and Paste replaces it. That is why the target field ends as 12 and not 1012.
    const QStringList entries = choose(QStringLiteral("Select All"));
    QCOMPARE(entries,
             (QStringList{QStringLiteral("&Undo"), QStringLiteral("&Redo"), QStringLiteral("Cu&t"),
                          QStringLiteral("&Copy"), QStringLiteral("&Paste"),
                          QStringLiteral("Delete"), QStringLiteral("Select All")}));
    QCOMPARE(edit->selectedText(), start);
    choose(QStringLiteral("&Copy"));
    QCOMPARE(QApplication::clipboard()->text(), start);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    choose(QStringLiteral("&Paste"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QCOMPARE(beeps_->count, 0);
}

// The same five texts go in both ways and must give the same result. A beep counts per event, not
// per refused character: "1a2b" loses two letters but beeps once. The Arabic-Indic digit is
// refused like a letter, although Unicode classes it as a digit.
void FormKeysTest::textOfSeveralCharacters_data() {
    QTest::addColumn<bool>("inputMethod"); // false: one key event with several characters
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("beeps");
    for (const bool inputMethod : {true, false}) {
        const char* how = inputMethod ? "committed" : "one key";
        QTest::addRow("%s: digits", how) << inputMethod << "12"
                                         << "1012" << 0;
        QTest::addRow("%s: digits and letters", how) << inputMethod << "1a2b"
                                                     << "1012" << 1;
        QTest::addRow("%s: Arabic-Indic digit", how)
            << inputMethod << QString::fromUtf8("\xd9\xa3") << "10" << 1;
        QTest::addRow("%s: accented letter", how)
            << inputMethod << QString::fromUtf8("\xc3\xa9") << "10" << 1;
        QTest::addRow("%s: letter first", how) << inputMethod << "x7"
                                               << "107" << 1;
    }
}

void FormKeysTest::textOfSeveralCharacters() {
    QFETCH(bool, inputMethod);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, beeps);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    form_->TargetEdt->setFocus();
    form_->TargetEdt->end(false);
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(form_->TargetEdt, &commit);
    } else {
        // With key code 0 the event names no key, so only its text can decide what is let in.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(form_->TargetEdt, &press);
    }
    QCOMPARE(form_->TargetEdt->text(), field);
    QCOMPARE(beeps_->count, beeps);
}

void FormKeysTest::tabOrder() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    // The focus reaches Memo1 only once the window is active and events have been handled, so this
    // waits instead of comparing at once.
    QTRY_COMPARE(QApplication::focusWidget(), form_->Memo1);
    const QList<QWidget*> order = {form_->CalcBtn, form_->SolutionBox, form_->TargetEdt,
                                   form_->SourceEdt, form_->Memo1};
    // Tab is sent to whichever widget has the focus, so each step starts where the last one ended.
    // The fifth step returns to Memo1, which proves that the order closes into a ring of these
    // five.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QCOMPARE(form_->Memo1->toPlainText(), kHelpText); // Tab moved on instead of typing
    QCOMPARE(form_->StaticText1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form_->Label1->focusPolicy(), Qt::NoFocus);
}

void FormKeysTest::enterAndSpacePressSolveOnlyOnTheButton_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("enter") << Qt::Key_Return;
    QTest::newRow("keypad enter") << Qt::Key_Enter;
    QTest::newRow("space") << Qt::Key_Space;
}

void FormKeysTest::enterAndSpacePressSolveOnlyOnTheButton() {
    QFETCH(Qt::Key, key);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    // The button is reached by Tab from the memo, so the key that follows meets it focused as it
    // would be for a user.
    QTest::keyClick(form_->Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->CalcBtn);
    QTest::keyClick(form_->CalcBtn, key);
    QCOMPARE(form_->SolutionBox->count(), 20);

    // The list is emptied first, so that a count of 0 after the second key press proves that Solve
    // did not run again.
    form_->SolutionBox->clear();
    form_->TargetEdt->setFocus();
    QTest::keyClick(form_->TargetEdt, key);
    QCOMPARE(form_->SolutionBox->count(), 0);
}

// The replaced range is counted from the cursor, and the filter applies only to what is put in.
// With the cursor at 5, start -2 and length 2 take out the last two nines, and "5a" leaves just
// the 5: 9995 and one beep. With the cursor at 2, start 0 and length 1 take out the third nine:
// 99, 12, 99.
void FormKeysTest::inputMethodReplaces_data() {
    QTest::addColumn<int>("cursor"); // in "99999"
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replacementStart"); // from the cursor
    QTest::addColumn<int>("replacementLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // An input method that corrects what was typed commits the correction over it.
    QTest::newRow("the last character") << 5 << "5" << -1 << 1 << "99995" << 0;
    QTest::newRow("the last two, one refused") << 5 << "5a" << -2 << 2 << "9995" << 1;
    QTest::newRow("one after the cursor") << 2 << "12" << 0 << 1 << "991299" << 0;
}

void FormKeysTest::inputMethodReplaces() {
    QFETCH(int, cursor);
    QFETCH(QString, commit);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    form_->SourceEdt->setFocus();
    form_->SourceEdt->setCursorPosition(cursor);
    QInputMethodEvent event;
    event.setCommitString(commit, replacementStart, replacementLength);
    QApplication::sendEvent(form_->SourceEdt, &event);
    QCOMPARE(form_->SourceEdt->text(), text);
    QCOMPARE(beeps_->count, beeps);
}

// Makes a main with a QApplication, which the widgets need. The class is declared in this source
// file, so its moc output has to be included below it.
QTEST_MAIN(FormKeysTest)
#include "form_keys_test.moc"
