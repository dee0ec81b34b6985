// The English-only table: a text left out of its initialiser would still
// compile, its field staying empty.
#include "FixedTexts.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every text field, in declaration order (the language names apart).
const std::vector<QString FixedTexts::*> kFixedTextsFields = {
    &FixedTexts::unsupportedBrand,
    &FixedTexts::pointsAboveLimit,
    &FixedTexts::projectInfoTestCaption,
    &FixedTexts::templateCaption,
    &FixedTexts::projectFileFilter,
    &FixedTexts::curveFileFilter,
    &FixedTexts::adjustUnit,
    &FixedTexts::gearTimeUnit,
    &FixedTexts::infoCaption,
    &FixedTexts::dataGridTitle,
    &FixedTexts::rpmHeading,
    &FixedTexts::ok,
    &FixedTexts::resetCount,
    &FixedTexts::warningTitle,
    &FixedTexts::warningText,
    &FixedTexts::notSavedText,
    &FixedTexts::offsetTitle,
    &FixedTexts::offsetPrompt,
    &FixedTexts::offsetLow,
    &FixedTexts::offsetHigh,
    &FixedTexts::toothPrompt,
    &FixedTexts::toothLow,
    &FixedTexts::toothHigh,
    &FixedTexts::digitalStartPrompt,
    &FixedTexts::digitalStartLow,
    &FixedTexts::digitalStartHigh,
    &FixedTexts::alternativeProgram,
    &FixedTexts::chooseCorrection,
    &FixedTexts::select,
    &FixedTexts::cancel,
    &FixedTexts::correctionFilter,
    &FixedTexts::notAValidFile,
    &FixedTexts::enterNumber,
    &FixedTexts::numberBetween,
    &FixedTexts::enterInteger,
    &FixedTexts::integerBetween,
    &FixedTexts::rpmAxisUnit,
    &FixedTexts::belowDigitalStart,
    &FixedTexts::fixedIgnitionPoint,
    &FixedTexts::fileNameLabel,
    &FixedTexts::motorBrandLabel,
    &FixedTexts::curveSummary,
    &FixedTexts::projectSummary,
    &FixedTexts::accurateProgram,
    &FixedTexts::lowLatencyProgram,
    &FixedTexts::noPowerJet,
    &FixedTexts::powerJetLine,
    &FixedTexts::noShiftDelay,
    &FixedTexts::shiftDelayLine,
    &FixedTexts::tableTitle,
    &FixedTexts::noLimiter,
    &FixedTexts::tableDegreeHeading,
    &FixedTexts::printingCurve,
    &FixedTexts::printingProject,
};

} // namespace

// Goes through the list of member pointers above rather than the struct itself, so a field added
// to FixedTexts is checked only once it is listed there too. A text of blanks alone would pass,
// since the test asks for emptiness and nothing more.
TEST(FixedTexts, everyFieldHasAText)
{
    const FixedTexts& texts = Fixed();
    // The index in a failure message is the position in that list, counted from 0: "field 0" is
    // unsupportedBrand and "field 11" is ok. EXPECT rather than ASSERT lets one run report several
    // empty fields. Keeping the list in declaration order makes the number easy to find in the
    // struct as well.
    for (std::size_t i = 0; i < kFixedTextsFields.size(); ++i)
        EXPECT_FALSE((texts.*kFixedTextsFields[i]).isEmpty()) << "field " << i;
    // The language names sit in a container of their own, which a pointer to a QString member
    // cannot reach, hence the separate loop.
    for (const QString& name : texts.languageNames)
        EXPECT_FALSE(name.isEmpty());
}
