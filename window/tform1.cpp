#include "window/tform1.h"

#include "digitry/settings.h"
#include "search/solve_command.h"
#include "ui_tform1.h"
#include "window/accessible_roles.h"
#include "window/device_pixel_frames.h"
#include "window/digit_key_filter.h"
#include "window/field_menu.h"
#include "window/font_substitutes.h"
#include "window/form_font_choice.h"
#include "window/form_scale.h"
#include "window/form_solve_view.h"
#include "window/screen_placement.h"
#include "window/solution_line_delegate.h"
#include "window/solution_list_menu.h"
#include "window/style_colours.h"
#include "window/toolkit/error_report.h"
#include "window/toolkit/system_beep.h"
#include "window/toolkit/web_page.h"

#include <QChar>
#include <QIcon>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cmath>

namespace digitry::window {

namespace {

int storedFontPixelHeight(const QWidget* widget) {
    return widget->property("fontPixelHeight").toInt();
}

// What the help text's box takes for itself: its frame, the document's margins and, across,
// one pixel for the text cursor, which a line's width includes.
QSize textChrome(const QPlainTextEdit& memo) {
    const int margins =
        2 * memo.frameWidth() + 2 * static_cast<int>(std::ceil(memo.document()->documentMargin()));
    return {margins + 1, margins};
}

QStringList helpLines(const QPlainTextEdit& memo) {
    return memo.toPlainText().split(u'\n');
}

void applyStoredFontHeight(QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(storedFontPixelHeight(widget));
    widget->setFont(font);
}

// The list paints only what shows of long lines, and has its context menu. Its lines are
// formulas, which read left to right in any layout: under a right-to-left one (Qt's -reverse,
// or a right-to-left language's desktop) the bidirectional algorithm would draw
// "9+9*9/9/9 = 10" as "10 = 9/9/9*9+9". (The fields take their direction from their text,
// digits, and so read left to right already.) Like its lines, its frame and scroll bars keep
// the style's colours.
void setUpSolutionList(QListWidget* list) {
    list->setLayoutDirection(Qt::LeftToRight);
    useStyleColours(list);
    list->setItemDelegate(new SolutionLineDelegate(list));
    new SolutionListMenu(list);
}

} // namespace

TForm1::TForm1(QWidget* parent, int measuredTextHeight, int logicalDpi)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>()) {
    createUi(measuredTextHeight, logicalDpi);
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::createUi(int measuredTextHeight, int logicalDpi) {
    createComponents();
    const FormScale scale = chooseFonts(measuredTextHeight, logicalDpi);
    scaleLayout(scale);
    drawFramesWhole();
    setUpSolutionList(SolutionBox);
    placeOnScreen(*this, kStoredPosition);
    Memo1->setFocus();
}

void TForm1::createComponents() {
    installAccessibleRoles();
    ui_->setupUi(this);
    Memo1 = ui_->Memo1;
    CalcBtn = ui_->CalcBtn;
    SolutionBox = ui_->SolutionBox;
    TargetEdt = ui_->TargetEdt;
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    SourceEdt = ui_->SourceEdt;
    StaticText1 = ui_->StaticText1;
    setWindowIcon(QIcon(QStringLiteral(":/digitry/digitry.xpm")));
    StaticText1->setText(QString::fromUtf8(kCreditLine));
}

FormScale TForm1::chooseFonts(int measuredTextHeight, int logicalDpi) {
    FormTexts texts;
    texts.formFont = font();
    texts.formPixelHeight = storedFontPixelHeight(this);
    texts.logicalDpi = logicalDpi > 0 ? logicalDpi : logicalDpiY();
    texts.measuredOverride = measuredTextHeight;
    texts.helpLines = helpLines(*Memo1);
    texts.helpPixelHeight = storedFontPixelHeight(Memo1);
    texts.helpBox = Memo1->size();
    texts.helpBoxChrome = textChrome(*Memo1);
    texts.labels = {{Label1->text(), Label1->x(), TargetEdt->x()},
                    {Label2->text(), Label2->x(), SourceEdt->x()}};
    const FormFontChoice choice = chooseFormFont(texts);
    useStandInFamily(choice.family);
    QFont formFont = font();
    formFont.setPixelSize(choice.formFont.pixelSize());
    setFont(formFont);
    QFont labelFont = font();
    labelFont.setPixelSize(choice.labelFont.pixelSize());
    for (QLabel* label : {Label1, Label2}) {
        label->setFont(labelFont);
    }
    applyStoredFontHeight(Memo1);
    applyStoredFontHeight(StaticText1);
    return choice.scale;
}

void TForm1::scaleLayout(const FormScale& scale) {
    scale.apply({Label1, Label2, Memo1, CalcBtn, SolutionBox, TargetEdt, SourceEdt, StaticText1},
                {Memo1, StaticText1});
    // The list's rows hold lines in the form font, so they scale with it.
    const char* const itemHeight = "itemHeight";
    SolutionBox->setProperty(itemHeight, scale(SolutionBox->property(itemHeight).toInt()));
    Memo1->setFont(
        largestFitting(Memo1->font(), helpLines(*Memo1), Memo1->size() - textChrome(*Memo1)));
    // Labels size themselves to their caption, so a font other than the stored one never
    // clips them.
    for (QLabel* label : {Label1, Label2}) {
        label->resize(label->sizeHint());
    }
    ui_->ClientArea->setBanner(StaticText1);
}

void TForm1::drawFramesWhole() {
    auto* frames = new DevicePixelFrames;
    frames->setParent(this);
    Memo1->setStyle(frames);
    SolutionBox->setStyle(frames);
}

void TForm1::connectHandlers() {
    connect(CalcBtn, &QPushButton::clicked, this, &TForm1::CalcBtnClick);
    connect(StaticText1, &ClickableLabel::clicked, this, &TForm1::StaticText1Click);
    auto* keyFilter =
        new DigitKeyFilter([this](QObject* sender, QChar& key) { EdtKeyPress(sender, key); }, this);
    TargetEdt->installEventFilter(keyFilter);
    SourceEdt->installEventFilter(keyFilter);
    offerMenuWithoutShortcuts(TargetEdt);
    offerMenuWithoutShortcuts(SourceEdt);
}

void TForm1::CalcBtnClick() {
    runReportingErrors(this, [this] {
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
