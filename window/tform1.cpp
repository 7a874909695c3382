#include "window/tform1.h"

#include "digitry/settings.h"
#include "search/solve_command.h"
#include "ui_tform1.h"
#include "window/digit_key_filter.h"
#include "window/error_report.h"
#include "window/font_substitutes.h"
#include "window/form_scaling.h"
#include "window/form_solve_view.h"
#include "window/link_accessibility.h"
#include "window/screen_placement.h"
#include "window/solution_line_delegate.h"
#include "window/solution_list_menu.h"
#include "window/system_beep.h"
#include "window/web_page.h"

#include <QChar>
#include <QIcon>
#include <QPlainTextEdit>

#include <cmath>

namespace digitry::window {

namespace {

int storedFontPixelHeight(const QWidget* widget) {
    return widget->property("fontPixelHeight").toInt();
}

// What the help text's box leaves for the text: its frame, the document's margins and one pixel
// for the text cursor, which a line's width includes, taken off.
QSize textArea(const QPlainTextEdit& memo, QSize box) {
    const int margins =
        2 * memo.frameWidth() + 2 * static_cast<int>(std::ceil(memo.document()->documentMargin()));
    return {box.width() - margins - 1, box.height() - margins};
}

// The face to stand in for the stored one: the first in which each line of the help text is
// one line on the screen and all of them lie inside the box, at the size and in the box the
// layout's scaling gives that face; the first face when none does (the help text then shrinks
// until it fits).
QString standInForHelpText(const QPlainTextEdit& memo, const QFont& formFont,
                           int measuredTextHeight) {
    const QStringList lines = memo.toPlainText().split(u'\n');
    const QStringList families = standInFamilies();
    for (const QString& family : families) {
        QFont form = formFont;
        form.setFamilies({family});
        const int measured =
            measuredTextHeight > 0 ? measuredTextHeight : window::measuredTextHeight(form);
        const auto scale = [measured](int value) {
            return mulDiv(value, measured, kStoredTextHeight);
        };
        QFont help = memo.font();
        help.setFamilies({family});
        help.setPixelSize(scale(storedFontPixelHeight(&memo)));
        const QSize box(scale(memo.width()), scale(memo.height()));
        if (linesFit(help, lines, textArea(memo, box))) {
            return family;
        }
    }
    return families.value(0);
}

void applyStoredFontHeight(QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(storedFontPixelHeight(widget));
    widget->setFont(font);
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
    installLinkAccessibility();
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

    const QFont formFont = fontForScreen(font(), storedFontPixelHeight(this),
                                         logicalDpi > 0 ? logicalDpi : logicalDpiY());
    useStandInFamily(standInForHelpText(*Memo1, formFont, measuredTextHeight));
    setFont(formFont);
    applyStoredFontHeight(Memo1);
    applyStoredFontHeight(StaticText1);
    const int measured =
        measuredTextHeight > 0 ? measuredTextHeight : window::measuredTextHeight(font());
    scaleComponents(
        {Label1, Label2, Memo1, CalcBtn, SolutionBox, TargetEdt, SourceEdt, StaticText1},
        {Memo1, StaticText1}, measured);
    Memo1->setFont(largestFitting(Memo1->font(), Memo1->toPlainText().split(u'\n'),
                                  textArea(*Memo1, Memo1->size())));
    // Labels size themselves to their caption, so a font other than the stored one never
    // clips them.
    for (QLabel* label : {Label1, Label2}) {
        label->resize(label->sizeHint());
    }
    ui_->ClientArea->setBanner(StaticText1);
    SolutionBox->setItemDelegate(new SolutionLineDelegate(SolutionBox));
    new SolutionListMenu(SolutionBox);
    // The stored position, where the screen has room for it; setupUi applies only the size.
    placeOnScreen(*this, {209, 107});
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
