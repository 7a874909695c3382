#pragma once

// What the window's tests share: the texts the form starts with and gives, a form shown and
// active, and the test doubles for the beep and the desktop's URL handler, each put back when
// it goes out of scope, whatever the test does before.
#include "window/clickable_label.h"
#include "window/tform1.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QColor;
class QListWidget;

namespace digitry::testing {

extern const QString kHelpText;
// The 20 lines Solve gives for the start texts, 10 and 99999.
extern const QStringList kStartLines;

QStringList listLines(const QListWidget* list);

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);

// Shows `window` and waits until it is exposed and active; false where it did not become so in
// time.
bool shownAndActive(QWidget& window);

// The form, shown and active; nullptr when it did not show or become active in time.
// measuredTextHeight 20 keeps the stored layout whatever the fonts here; 0 measures them, as
// the program does.
std::unique_ptr<window::TForm1> shownForm(int measuredTextHeight = 20, int logicalDpi = 0);

// The base of each test class of the form: the form under test in form_, and after each test
// the form gone, what the class set for the test put back (putBack), and no override cursor left
// behind: a Solve or a box that left one would leave the window busy for good.
class FormTest : public QObject {
    Q_OBJECT

protected:
    // Puts back what the test class set for one test, once the form is gone.
    virtual void putBack() {}

    std::unique_ptr<window::TForm1> form_;

private slots:
    void cleanup();
};

// Counts beeps instead of sounding them, while it lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count = 0;
};

// Takes the addresses the program asks the desktop to open with `scheme`, while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme);
    ~UrlCatcher() override;
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url);

private:
    QString scheme_;
};

} // namespace digitry::testing
