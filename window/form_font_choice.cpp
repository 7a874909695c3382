#include "window/form_font_choice.h"

#include "window/font_substitutes.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <optional>

namespace digitry::window {

namespace {

bool labelsKeepTheirGap(const QFont& font, const FormScale& scale,
                        const QList<LabelPlace>& labels) {
    const QFontMetrics metrics(font);
    return std::all_of(labels.begin(), labels.end(), [&](const LabelPlace& label) {
        const int room = scale(label.fieldLeft) - scale(label.left) - scale(kLabelGap);
        return metrics.horizontalAdvance(label.caption) <= room;
    });
}

// The form font in `family` at the largest size, no larger than the stored one on this screen,
// at which its text is no taller than the stored face's.
FormFontChoice fittedIn(const QString& family, const FormTexts& texts) {
    QFont font = texts.formFont;
    font.setFamilies({family});
    const int tallest = pixelHeightForScreen(kStoredTextHeight, texts.logicalDpi);
    int pixels = pixelHeightForScreen(texts.formPixelHeight, texts.logicalDpi);
    font.setPixelSize(pixels);
    while (texts.measuredOverride <= 0 && pixels > 1 && measuredTextHeight(font) > tallest) {
        font.setPixelSize(--pixels);
    }
    const FormScale scale = FormScale::of(font, texts.measuredOverride);
    // The labels' room does not grow with a wider face, so where a caption would come too
    // close to its field the labels alone are set smaller.
    QFont labels = font;
    while (labels.pixelSize() > 1 && !labelsKeepTheirGap(labels, scale, texts.labels)) {
        labels.setPixelSize(labels.pixelSize() - 1);
    }
    return {family, font, labels, scale};
}

bool helpTextFits(const FormFontChoice& choice, const FormTexts& texts) {
    QFont help = texts.formFont;
    help.setFamilies({choice.family});
    help.setPixelSize(choice.scale(texts.helpPixelHeight));
    const QSize box(choice.scale(texts.helpBox.width()), choice.scale(texts.helpBox.height()));
    return linesFit(help, texts.helpLines, box - texts.helpBoxChrome);
}

} // namespace

FormFontChoice chooseFormFont(const FormTexts& texts) {
    const QString stored = texts.formFont.family();
    const QStringList families =
        QFontDatabase::hasFamily(stored) ? QStringList{stored} : standInFamilies();
    std::optional<FormFontChoice> first;
    for (const QString& family : families) {
        FormFontChoice choice = fittedIn(family, texts);
        if (helpTextFits(choice, texts)) {
            return choice;
        }
        if (!first) {
            first = choice;
        }
    }
    return first ? *first : fittedIn(stored, texts);
}

} // namespace digitry::window
