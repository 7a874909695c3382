#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>

class QChar;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TForm1;
}

namespace digitry::window {

class ClickableLabel;
class FormScale;

// The main window. Its layout, texts and colours come from tform1.ui; the constructor scales
// that layout for the screen and connects the handlers. The names of the components and
// handlers are those of the form's stored description.
class TForm1 final : public QWidget {
    Q_OBJECT

public:
    // measuredTextHeight 0: measure the form font on this screen; logicalDpi 0: this screen's
    // setting. Tests pass values to see the layout at a scale of their choosing.
    explicit TForm1(QWidget* parent = nullptr, int measuredTextHeight = 0, int logicalDpi = 0);
    ~TForm1() override;

    // Where the window's frame opens on the screen, where the screen has room for it; the
    // stored description holds only the size, as setupUi applies only that.
    static constexpr QPoint kStoredPosition{209, 107};

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* CalcBtn = nullptr;
    QListWidget* SolutionBox = nullptr;
    QLineEdit* TargetEdt = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* SourceEdt = nullptr;
    ClickableLabel* StaticText1 = nullptr;

    void CalcBtnClick();
    // Lets digits and backspace through; swallows every other typed character with a beep.
    void EdtKeyPress(QObject* Sender, QChar& Key);
    void StaticText1Click();

private:
    void createUi(int measuredTextHeight, int logicalDpi);
    void createComponents();
    FormScale chooseFonts(int measuredTextHeight, int logicalDpi);
    void scaleLayout(const FormScale& scale);
    void drawFramesWhole();
    void connectHandlers();

    std::unique_ptr<Ui::TForm1> ui_;
};

} // namespace digitry::window
