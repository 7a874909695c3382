// What assistive technology and the desktop see of the form: names, roles and descriptions,
// the labels that name the fields, and the banner as a link that opens the web page.
#include "digitry/settings.h"
#include "form_fixture.h"
#include "window/clickable_label.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace digitry::testing;

// Each test makes its own form through shownForm and leaves it in form_, which the base class
// destroys after the test, so no state passes from one row or test to the next.
class FormAccessibilityTest : public FormTest {
    Q_OBJECT

private slots:
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void labelsNameTheirFields();
    void bannerIsAPressableLink();
    void bannerOpensTheWebPage();
};

// The component column holds object names. A widget that is renamed is no longer found, and its
// row then fails at the check for a null interface.
void FormAccessibilityTest::accessibleNamesAndRoles_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    // The form is announced as a window, by its title.
    QTest::newRow("form") << "Form1"
                          << "Digitry" << QAccessible::Window;
    QTest::newRow("target field") << "TargetEdt"
                                  << "Target value" << QAccessible::EditableText;
    QTest::newRow("digits field") << "SourceEdt"
                                  << "Source digits" << QAccessible::EditableText;
    QTest::newRow("list") << "SolutionBox"
                          << "Solutions" << QAccessible::List;
    QTest::newRow("button") << "CalcBtn"
                            << "Solve" << QAccessible::Button;
    QTest::newRow("help text") << "Memo1"
                               << "Help" << QAccessible::EditableText;
    // The expected name comes from the settings constant instead of a copy of its text, so this
    // row follows a change of wording there.
    QTest::newRow("banner") << "StaticText1" << QString::fromUtf8(digitry::kCreditLine)
                            << QAccessible::Link;
}

void FormAccessibilityTest::accessibleNamesAndRoles() {
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    // findChild searches only the descendants of the form, never the form itself, so "Form1" has
    // to be picked out by name.
    QWidget* widget = component == u"Form1" ? form_.get() : form_->findChild<QWidget*>(component);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), role);
    if (component != u"Form1") { // what each part is for, beyond its name
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }
}

// A buddy ties a label to its field, for assistive technology as well as for a mnemonic. The
// pointers are compared, so two labels with their fields swapped would fail.
void FormAccessibilityTest::labelsNameTheirFields() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QCOMPARE(form_->Label1->buddy(), form_->TargetEdt);
    QCOMPARE(form_->Label2->buddy(), form_->SourceEdt);
}

void FormAccessibilityTest::bannerIsAPressableLink() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const QUrl address(QString::fromUtf8(digitry::kWebPageAddress));
    // The catcher has to be in place before the press, or the address would go to the desktop and
    // open there.
    UrlCatcher catcher(address.scheme());
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(form_->StaticText1);
    QAccessibleActionInterface* actions = banner->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Comparing the whole list also checks the number of openings: a press that opened the page
    // twice would leave two entries and fail.
    QCOMPARE(catcher.opened, QList<QUrl>{address});
    // The link can be pressed through its action interface, yet the keyboard focus does not stop
    // on it.
    QVERIFY(!banner->state().focusable);
}

void FormAccessibilityTest::bannerOpensTheWebPage() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const QUrl address(QString::fromUtf8(digitry::kWebPageAddress));
    UrlCatcher catcher(address.scheme());
    // With no position given, the click lands in the middle of the widget.
    QTest::mouseClick(form_->StaticText1, Qt::LeftButton);
    QCOMPARE(catcher.opened, QList<QUrl>{address});
    QCOMPARE(form_->StaticText1->cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(FormAccessibilityTest)
#include "form_accessibility_test.moc"
