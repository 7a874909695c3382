#include "window/tform1.h"

#include "digitry/settings.h"
#include "search/solve_command.h"
#include "ui_tform1.h"
#include "window/digit_key_filter.h"
#include "window/error_report.h"
#include "window/font_substitutes.h"
#include "window/form_scaling.h"
#include "window/form_solve_view.h"
#include "window/system_beep.h"
#include "window/web_page.h"

#include <QChar>
#include <QIcon>

namespace digitry::window {

namespace {

int storedFontPixelHeight(const QWidget* widget) {
    return widget->property("fontPixelHeight").toInt();
}

void applyStoredFontHeight(QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(storedFontPixelHeight(widget));
    widget->setFont(font);
}

} // namespace

TForm1::TForm1(QWidget* parent, int measuredTextHeight)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>()) {
    createUi(measuredTextHeight);
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::createUi(int measuredTextHeight) {
    substituteMissingWindowsFonts();
    ui_->setupUi(this);
    Memo1 = ui_->Memo1;
    CalcBtn = ui_->CalcBtn;
    SolutionBox = ui_->SolutionBox;
    TargetEdt = ui_->TargetEdt;
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    SourceEdt = ui_->SourceEdt;
    StaticText1 = ui_->StaticText1;

    move(209, 107); // the stored position: setupUi applies only the size of a window
    setWindowIcon(QIcon(QStringLiteral(":/digitry/digitry.xpm")));
    StaticText1->setText(QString::fromUtf8(kCreditLine));

    setFont(fontForScreen(font(), storedFontPixelHeight(this), logicalDpiY()));
    applyStoredFontHeight(Memo1);
    applyStoredFontHeight(StaticText1);
    const int measured =
        measuredTextHeight > 0 ? measuredTextHeight : window::measuredTextHeight(font());
    scaleComponents(
        {Label1, Label2, Memo1, CalcBtn, SolutionBox, TargetEdt, SourceEdt, StaticText1},
        {Memo1, StaticText1}, measured);
    // Labels size themselves to their caption, so a font other than the stored one never
    // clips them.
    for (QLabel* label : {Label1, Label2}) {
        label->resize(label->sizeHint());
    }
    ui_->ClientArea->setBanner(StaticText1);
    Memo1->setFocus();
}

void TForm1::connectHandlers() {
    connect(CalcBtn, &QPushButton::clicked, this, &TForm1::CalcBtnClick);
    connect(StaticText1, &ClickableLabel::clicked, this, &TForm1::StaticText1Click);
    auto* keyFilter =
        new DigitKeyFilter([this](QObject* sender, QChar& key) { EdtKeyPress(sender, key); }, this);
    TargetEdt->installEventFilter(keyFilter);
    SourceEdt->installEventFilter(keyFilter);
}

void TForm1::CalcBtnClick() {
    runReportingErrors([this] {
        FormSolveView view(*this);
        runSolveCommand(view);
    });
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a handler of the form
void TForm1::EdtKeyPress(QObject* /*Sender*/, QChar& Key) {
    if (Key == QChar(u'\b') || (Key >= QChar(u'0') && Key <= QChar(u'9'))) {
        return;
    }
    Key = QChar();
    beep();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a handler of the form
void TForm1::StaticText1Click() {
    openWebPage(QString::fromUtf8(kWebPageAddress));
}

} // namespace digitry::window
