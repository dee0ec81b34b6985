/*
 * Checks the wording of the send, read-back and settings dialogs, and of the unit check and serial
 * line messages, in five languages. Lists of member pointers let one loop visit the fields of a
 * table in language after language, to find empty texts, wrong characters or missing placeholders.
 * Other tests pin chosen texts letter by letter, or compare tables with one another to catch
 * copied rows and swapped fields. The tests share constant lists and helpers but no changing
 * state, so they can run in any order.
 */
#include "SessionTexts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// Languages are numbered from 0: English, Dutch, German, French, Italian, as the cases below label
// them. A sixth language would also need the unknown-language test changed, which expects 5 to
// give English, and the factor 4 in the placeholder test.
constexpr int kLanguages = 5;

// Every field of each struct, in declaration order, so that the checks below
// see all of them.
const std::vector<QString SendTexts::*> kSendFields = {
    &SendTexts::startCaption,
    &SendTexts::readyUsb,
    &SendTexts::readySerial,
    &SendTexts::progress,
    &SendTexts::done,
    &SendTexts::wrongEngine1,
    &SendTexts::wrongEngine2,
    &SendTexts::curves1,
    &SendTexts::curves2,
    &SendTexts::curves3,
    &SendTexts::jets1,
    &SendTexts::jets2,
    &SendTexts::jets3,
    &SendTexts::noShiftDelay,
    &SendTexts::checkConnection,
    &SendTexts::noUsb,
    &SendTexts::sentAndVerified,
    &SendTexts::sent,
    &SendTexts::sentOneDiffers,
    &SendTexts::sentManyDiffer,
};

// AllTexts() sees just what is listed here, so a field left out escapes both the empty-text and
// the character test. The position shows up in failure messages: "read-back field 3" is readyUsb.
const std::vector<QString ReadBackTexts::*> kReadBackFields = {
    &ReadBackTexts::getDataCaption,
    &ReadBackTexts::setDataCaption,
    &ReadBackTexts::okCaption,
    &ReadBackTexts::readyUsb,
    &ReadBackTexts::readySerial,
    &ReadBackTexts::reading,
    &ReadBackTexts::title,
    &ReadBackTexts::unsupported,
    &ReadBackTexts::brandLabel,
    &ReadBackTexts::curvesLabel,
    &ReadBackTexts::powerJetsLabel,
    &ReadBackTexts::shiftDelayOn,
    &ReadBackTexts::shiftDelayOff,
    &ReadBackTexts::makeContact,
    &ReadBackTexts::breakContact,
    &ReadBackTexts::contactOff,
    &ReadBackTexts::noSpark,
    &ReadBackTexts::retarded,
    &ReadBackTexts::digitalRpmLabel,
    &ReadBackTexts::angleLabel,
    &ReadBackTexts::curvesInUseLabel,
    &ReadBackTexts::jet1OnA,
    &ReadBackTexts::jet1OffA,
    &ReadBackTexts::jet1OnB,
    &ReadBackTexts::jet1OffB,
    &ReadBackTexts::jet2OnA,
    &ReadBackTexts::jet2OffA,
    &ReadBackTexts::jet2OnB,
    &ReadBackTexts::jet2OffB,
    &ReadBackTexts::limiterAvailable,
    &ReadBackTexts::limiterNotAvailable,
    &ReadBackTexts::curveLabel,
    &ReadBackTexts::limiterLabel,
    &ReadBackTexts::programChoiceLabel,
    &ReadBackTexts::checkConnection,
    &ReadBackTexts::noUsb,
};

// Two fields to a row, counted left to right and then down: "settings field 2" is okCaption, the
// first of the second row.
const std::vector<QString SettingsTexts::*> kSettingsFields = {
    &SettingsTexts::getSettingsCaption, &SettingsTexts::setSettingsCaption,
    &SettingsTexts::okCaption,          &SettingsTexts::readyUsb,
    &SettingsTexts::readySerial,        &SettingsTexts::title,
    &SettingsTexts::unsupported,        &SettingsTexts::brandLabel,
    &SettingsTexts::curvesLabel,        &SettingsTexts::onePowerJet,
    &SettingsTexts::twoPowerJets,       &SettingsTexts::noPowerJet,
    &SettingsTexts::shiftDelayOn,       &SettingsTexts::shiftDelayOff,
    &SettingsTexts::digitalRpmLabel,    &SettingsTexts::locked,
    &SettingsTexts::programmable,       &SettingsTexts::compatible,
    &SettingsTexts::askUnlock,          &SettingsTexts::askSoftware,
    &SettingsTexts::checkConnection,    &SettingsTexts::noUsb,
};

// Every text of every table and language, with a name for failure messages.
struct NamedText
{
    // Such as "send field 3 language 2", which is the German progress text.
    std::string name;
    QString text;
};

// Reads the tables through the same functions the program calls, language by language. With 20
// send, 36 read-back and 22 settings fields that makes 78 texts a language and 390 in all.
std::vector<NamedText> AllTexts()
{
    std::vector<NamedText> all;
    for (int language = 0; language < kLanguages; ++language) {
        const std::string suffix = " language " + std::to_string(language);
        for (std::size_t i = 0; i < kSendFields.size(); ++i)
            all.push_back({"send field " + std::to_string(i) + suffix,
                           SendTextsFor(language).*kSendFields[i]});
        for (std::size_t i = 0; i < kReadBackFields.size(); ++i)
            all.push_back({"read-back field " + std::to_string(i) + suffix,
                           ReadBackTextsFor(language).*kReadBackFields[i]});
        for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
            all.push_back({"settings field " + std::to_string(i) + suffix,
                           SettingsTextsFor(language).*kSettingsFields[i]});
    }
    return all;
}

// Gives a string that compares directly with u"" literals, one UTF-16 unit at a time, so that a
// doubled blank or a missing line break counts as a difference.
std::u16string U16(const QString& text)
{
    return text.toStdU16String();
}

} // namespace

TEST(SessionTexts, everyFieldOfEveryLanguageHasAText)
{
    const std::vector<NamedText> all = AllTexts();
    // EXPECT carries on after a failure, so one run names the empty texts together.
    for (const NamedText& t : all)
        EXPECT_FALSE(t.text.isEmpty()) << t.name;
}

TEST(SessionTexts, everyCharacterIsLatin1AndNoneIsAMisreadUtf8Byte)
{
    // The texts come from an 8-bit Latin-1 program; a source file read in the
    // wrong encoding would show up as code points above 0xFF or as the "Ã"
    // and "Â" that UTF-8 lead bytes turn into when read as Latin-1.
    for (const NamedText& t : AllTexts()) {
        for (QChar c : t.text) {
            // Letters such as U+00E9 pass, while typographic quotes or a dash like U+2013 fail.
            // The U+202F that groups French thousands is no exception to this: it appears in a
            // finished send summary, which AllTexts() does not visit.
            EXPECT_LE(c.unicode(), 0xFF) << t.name;
            // The limit above would miss a misread text: U+00E9 is the bytes C3 A9 in UTF-8, and
            // read as Latin-1 these become two characters that are both below 0xFF. The price is
            // that no text may use this letter in its own right.
            EXPECT_NE(c.unicode(), 0xC3) << t.name;
            // The lead byte of U+0080 to U+00BF, such as a degree sign or a no-break space.
            EXPECT_NE(c.unicode(), 0xC2) << t.name;
        }
    }
}

TEST(SessionTexts, anUnknownLanguageGivesTheEnglishTables)
{
    // Values on both sides of the valid range 0 to 4: 5 is the first one past its end, and the two
    // extremes catch a check that looks at one side only or overflows.
    for (int language : {-1, 5, 6, 99, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(language);
        // Compares addresses, not contents: an unknown language must give the very table that
        // language 0 gives. The functions therefore have to return references to lasting tables,
        // not to copies.
        EXPECT_EQ(&SendTextsFor(language), &SendTextsFor(0));
        EXPECT_EQ(&ReadBackTextsFor(language), &ReadBackTextsFor(0));
        EXPECT_EQ(&SettingsTextsFor(language), &SettingsTextsFor(0));
    }
    // The address checks would also hold if table 0 were in another language, so one caption of
    // each table is compared with its English words.
    EXPECT_EQ(U16(SendTextsFor(7).startCaption), u"Send Data");
    EXPECT_EQ(U16(ReadBackTextsFor(-3).getDataCaption), u"Read Data");
    EXPECT_EQ(U16(SettingsTextsFor(42).getSettingsCaption), u"Get Settings");
}

TEST(SessionTexts, textsKeepTheirExactCharacters)
{
    // One text to pin. The name goes into the failure message, because the strings alone don't
    // tell which language or table is wrong.
    struct Case
    {
        const char* what;
        QString actual;
        std::u16string expected;
    };
    const Case cases[] = {
        // A backslash and "nnl", not two line breaks.
        {"Italian send jets 2", SendTextsFor(4).jets2,
         u"Dorod Oras.\\nnl vostro progetto \u00e8 installato con"},
        {"English send jets 2", SendTextsFor(0).jets2, u"Dorod Oras.\n\nThe project is setup with"},
        {"Dutch send wrong engine 2", SendTextsFor(1).wrongEngine2,
         u"\nDeze CDI ondersteunt echter enkel"},
        {"Dutch send jets 3", SendTextsFor(1).jets3,
         u"Dorod Oras.\n\nHet aantal Dorod Oras dat u wil schrijven moet gelijk aan\n"
         u"of kleiner zijn dan het aantdal dat de CDI toelaat.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."},
        // Doubled blanks, a single line break and no final full stop.
        {"Italian send no shift delay", SendTextsFor(4).noShiftDelay,
         u"La vostra CDI non permette il  Ritardo Cambio.\nLe regolazioni del  programma devono "
         u"essere senza il  Ritardo Cambio.\n\nPotete regolare automaticamente le regolazioni "
         u"della CDI con il tasto 'Impostazioni'"},
        {"French send ready (USB)", SendTextsFor(3).readyUsb,
         u"Pr\u00eat \u00e0 \u00e9crire les donn\u00e9es utilisant une interface d'USB"},
        {"French send caption", SendTextsFor(3).startCaption, u"\u00c9cris Donn\u00e9es"},
        {"German check connection", SendTextsFor(2).checkConnection,
         u"\u00dcberpr\u00fcfen Sie bitte den Anschluss\nder USB-Schnittstelle\nund versuchen "
         u"Sie noch einmal."},
        {"English read-back set caption", ReadBackTextsFor(0).setDataCaption, u"View Data"},
        {"French read-back no spark", ReadBackTextsFor(3).noSpark, u" - Pas d'Allumage"},
        {"Dutch read-back contact off", ReadBackTextsFor(1).contactOff, u": UIT"},
        // The French read-back table carries the Italian no-USB text.
        {"French read-back no USB", ReadBackTextsFor(3).noUsb, u"Interfaccia USB non collegata!"},
        {"French settings no USB", SettingsTextsFor(3).noUsb, u"Interface d'USB non reli\u00e9e!"},
        // Trailing blank in Dutch and Italian only.
        {"Dutch settings compatible", SettingsTextsFor(1).compatible,
         u"Deze unit is compatibel met "},
        {"Italian settings compatible", SettingsTextsFor(4).compatible,
         u"Questa CDI \u00e8 compatibile con "},
        {"English settings compatible", SettingsTextsFor(0).compatible,
         u"This unit is compatible with"},
        {"English settings programmable", SettingsTextsFor(0).programmable, u"And is Programmable"},
        {"Italian settings two power jets", SettingsTextsFor(4).twoPowerJets,
         u"2 Dorod Ora Disponibili"},
        {"French settings ask unlock", SettingsTextsFor(3).askUnlock,
         u"Contactez votre revendeur pour ouvrir cette CDI"},
    };
    // Compared exactly, blanks and line breaks included, so correcting a text in its table means
    // changing the case here as well.
    for (const Case& c : cases)
        EXPECT_EQ(U16(c.actual), c.expected) << c.what;
}

// The session number closes the message as four digits after "WR": session 1 gives WR0001. The
// function takes no language, so these words are the same whichever one is set.
TEST(SessionTexts, usbWriteFailedTextEndsWithTheSessionNumber)
{
    struct Case
    {
        int session;
        std::u16string expected;
    };
    const Case cases[] = {
        {1, u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR0001"},
        {2, u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR0002"},
        {3, u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR0003"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U16(UsbWriteFailedText(c.session)), c.expected) << c.session;
}

// The numbers of a send's status as its language writes them: the thousands
// separator, the decimal sign, and one differing register against several.
TEST(SessionTexts, aSendsSummaryWritesItsNumbersAsTheLanguageDoes)
{
    struct Case
    {
        int language;
        // Filled by position in the cases: registers written, time in milliseconds, whether the
        // send was verified, and how many registers differed.
        SendSummary summary;
        std::u16string expected;
    };
    // Times are rounded to a tenth of a second, not cut off: 16240 ms gives 16.2 and 999 ms gives
    // 1.0. Differences change the sentence, so a verified send with one or more of them says
    // "written" and no longer "written and verified". Exactly one takes the singular wording,
    // while 1234 shows that this count gets a thousands separator too.
    const Case cases[] = {
        {0, {1882, 16240, true, 0}, u"1,882 registers written and verified in 16.2 s"},
        {0, {642, 3040, false, 0}, u"642 registers written in 3.0 s"},
        {0, {1882, 16200, true, 1}, u"1,882 registers written in 16.2 s; 1 differs on verify"},
        {0, {1882, 999, true, 1234}, u"1,882 registers written in 1.0 s; 1,234 differ on verify"},
        {1, {1882, 16240, true, 0}, u"1.882 registers geschreven en gecontroleerd in 16,2 s"},
        {1, {642, 400, true, 2}, u"642 registers geschreven in 0,4 s; 2 wijken af bij controle"},
        {2, {1882, 16240, true, 0}, u"1.882 Register in 16,2 s geschrieben und gepr\u00fcft"},
        {2, {1882, 16240, false, 0}, u"1.882 Register in 16,2 s geschrieben"},
        {2,
         {642, 5000, true, 1},
         u"642 Register in 5,0 s geschrieben; 1 weicht bei der Pr\u00fcfung ab"},
        {3,
         {1882, 16240, true, 0},
         u"1\u202f882 registres \u00e9crits et v\u00e9rifi\u00e9s en 16,2 s"},
        {4, {1882, 16240, true, 0}, u"1.882 registri scritti e verificati in 16,2 s"},
        {4, {1882, 61000, false, 0}, u"1.882 registri scritti in 61,0 s"},
        // An unknown language is English, numbers included.
        {9, {1882, 16240, false, 0}, u"1,882 registers written in 16.2 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U16(SendSummaryText(c.summary, c.language)), c.expected) << c.language;
}

TEST(SessionTexts, eachLanguageHasItsOwnWording)
{
    // Texts that every language words differently: two languages sharing one
    // means a row was copied or a language points at the wrong table.
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing and so
        // convert to it.
        QString (*text)(int language);
    };
    // A text belongs here only if no two languages share it. The read-back noUsb cannot be listed,
    // because French carries the Italian words there.
    const Case cases[] = {
        {"send caption", [](int l) { return SendTextsFor(l).startCaption; }},
        {"send ready (USB)", [](int l) { return SendTextsFor(l).readyUsb; }},
        {"send jets 3", [](int l) { return SendTextsFor(l).jets3; }},
        {"send no USB", [](int l) { return SendTextsFor(l).noUsb; }},
        {"sent and verified", [](int l) { return SendTextsFor(l).sentAndVerified; }},
        {"sent, many differ", [](int l) { return SendTextsFor(l).sentManyDiffer; }},
        {"read-back get caption", [](int l) { return ReadBackTextsFor(l).getDataCaption; }},
        {"read-back reading", [](int l) { return ReadBackTextsFor(l).reading; }},
        {"read-back program choice", [](int l) { return ReadBackTextsFor(l).programChoiceLabel; }},
        {"read-back jet 2 off B", [](int l) { return ReadBackTextsFor(l).jet2OffB; }},
        {"settings set caption", [](int l) { return SettingsTextsFor(l).setSettingsCaption; }},
        {"settings locked", [](int l) { return SettingsTextsFor(l).locked; }},
        {"settings ask software", [](int l) { return SettingsTextsFor(l).askSoftware; }},
        {"settings check connection", [](int l) { return SettingsTextsFor(l).checkConnection; }},
    };
    for (const Case& c : cases) {
        // A set drops duplicates, so its size is the number of different wordings: if French
        // repeated the Italian text it would hold 4 instead of 5.
        std::set<std::u16string> distinct;
        for (int language = 0; language < kLanguages; ++language)
            distinct.insert(U16(c.text(language)));
        EXPECT_EQ(distinct.size(), std::size_t(kLanguages)) << c.what;
    }
}

// Pins which texts the three dialogs have in common and which they must not share. Changing a
// shared text in one table alone fails here, as does making one of the known differences equal.
TEST(SessionTexts, sharedTextsMatchAcrossDialogsAndTheRestDiffer)
{
    for (int language = 0; language < kLanguages; ++language) {
        SCOPED_TRACE(language);
        const SendTexts& send = SendTextsFor(language);
        const ReadBackTexts& readBack = ReadBackTextsFor(language);
        const SettingsTexts& settings = SettingsTextsFor(language);

        // Both reading dialogs announce reading; the send dialog announces writing.
        EXPECT_EQ(U16(readBack.readyUsb), U16(settings.readyUsb));
        EXPECT_EQ(U16(readBack.readySerial), U16(settings.readySerial));
        // The opposite check: a send table that got a reading text by mistake would fail here, and
        // so would USB and serial wordings that had been mixed up.
        EXPECT_NE(U16(send.readyUsb), U16(readBack.readyUsb));
        EXPECT_NE(U16(send.readySerial), U16(readBack.readySerial));
        EXPECT_NE(U16(send.readyUsb), U16(send.readySerial));

        EXPECT_EQ(U16(send.checkConnection), U16(readBack.checkConnection));
        EXPECT_EQ(U16(send.checkConnection), U16(settings.checkConnection));
        // The read-back text is not compared here because it differs in French; the check by
        // language further down covers it.
        EXPECT_EQ(U16(send.noUsb), U16(settings.noUsb));
        EXPECT_EQ(U16(readBack.title), U16(settings.title));
        EXPECT_EQ(U16(readBack.brandLabel), U16(settings.brandLabel));
        EXPECT_EQ(U16(readBack.shiftDelayOff), U16(settings.shiftDelayOff));
        // Compared with a literal, as the caption is the same in all five languages.
        EXPECT_EQ(U16(readBack.okCaption), u"OK");
        EXPECT_EQ(U16(settings.okCaption), u"OK");

        // Where the dialogs differ: the French read-back dialog has the Italian
        // no-USB text, the Italian settings dialog alone ends its unsupported
        // text with a full stop, and only Dutch words "shift delay on" apart.
        EXPECT_EQ(readBack.noUsb == send.noUsb, language != 3);
        // Both sides are bools, so the check works in two directions: the texts must be equal in
        // languages 0 to 3 and must differ in 4. Making the Italian texts alike would fail just as
        // a new difference elsewhere would.
        EXPECT_EQ(readBack.unsupported == settings.unsupported, language != 4);
        // Here language 1 has to differ and the other four have to match.
        EXPECT_EQ(readBack.shiftDelayOn == settings.shiftDelayOn, language != 1);
    }
}

TEST(SessionTexts, powerJetLabelsFollowJetAndWindowOrder)
{
    // The eight switching-point labels are jet 1 then jet 2, each as on A,
    // off A, on B, off B; a swapped pair shows as a wrong jet or window.
    struct Case
    {
        // Names the label to read, so that the same eight cases serve all languages.
        QString ReadBackTexts::*field;
        QChar jet;
        QChar window;
    };
    const Case cases[] = {
        {&ReadBackTexts::jet1OnA, u'1', u'A'}, {&ReadBackTexts::jet1OffA, u'1', u'A'},
        {&ReadBackTexts::jet1OnB, u'1', u'B'}, {&ReadBackTexts::jet1OffB, u'1', u'B'},
        {&ReadBackTexts::jet2OnA, u'2', u'A'}, {&ReadBackTexts::jet2OffA, u'2', u'A'},
        {&ReadBackTexts::jet2OnB, u'2', u'B'}, {&ReadBackTexts::jet2OffB, u'2', u'B'},
    };
    for (int language = 0; language < kLanguages; ++language) {
        const ReadBackTexts& texts = ReadBackTextsFor(language);
        for (const Case& c : cases) {
            const QString& label = texts.*c.field;
            SCOPED_TRACE(label.toStdString());
            EXPECT_TRUE(label.startsWith(u"Dorod Ora"));
            // Finds the jet's digit anywhere in the label, as its place may vary with the
            // language.
            EXPECT_TRUE(label.contains(c.jet));
            // The window letter must be the very last character, so a trailing blank or full stop
            // fails. Upper-casing it accepts "a" as well as "A".
            EXPECT_EQ(label.back().toUpper(), c.window);
        }
        // "on" and "off" of one jet and window are different words.
        EXPECT_NE(U16(texts.jet1OnA), U16(texts.jet1OffA));
        // With the line above this covers jet 1 in window A and jet 2 in window B.
        EXPECT_NE(U16(texts.jet2OnB), U16(texts.jet2OffB));
        // A jet 2 label must be the jet 1 label with the digit changed and nothing else. The
        // QString() makes a copy, because replace() changes the string it is called on and the
        // table is constant.
        EXPECT_EQ(U16(QString(texts.jet1OnA).replace(u'1', u'2')), U16(texts.jet2OnA));
        EXPECT_EQ(U16(QString(texts.jet1OffB).replace(u'1', u'2')), U16(texts.jet2OffB));
    }
}

// The words this program adds to the dialogs' texts (a serial line's
// failures, what a unit's answers, a verify or a compare showed): a text in
// every language, naming every value the English one names.
TEST(SessionTexts, theAddedTextsOfEveryLanguageNameWhatTheEnglishOnesName)
{
    // Together with the 13 line fields below, these 26 make 39 texts a language. A field not
    // listed here is not checked for its placeholders.
    const std::vector<QString UnitCheckTexts::*> checkFields = {
        &UnitCheckTexts::implausible,      &UnitCheckTexts::readsAs,
        &UnitCheckTexts::curveCountName,   &UnitCheckTexts::powerJetsName,
        &UnitCheckTexts::jetPointName,     &UnitCheckTexts::limitersName,
        &UnitCheckTexts::tableName,        &UnitCheckTexts::optionsName,
        &UnitCheckTexts::tableAt,          &UnitCheckTexts::jetOn,
        &UnitCheckTexts::jetOff,           &UnitCheckTexts::jetSecondOn,
        &UnitCheckTexts::jetSecondOff,     &UnitCheckTexts::limiterPair,
        &UnitCheckTexts::limiterMode,      &UnitCheckTexts::digitalStart,
        &UnitCheckTexts::toothAngle,       &UnitCheckTexts::curvesInUse,
        &UnitCheckTexts::program,          &UnitCheckTexts::verifyLine,
        &UnitCheckTexts::verifyFailed,     &UnitCheckTexts::differsFromProject,
        &UnitCheckTexts::notHeld,          &UnitCheckTexts::badCurveCount,
        &UnitCheckTexts::limiterNotNumber, &UnitCheckTexts::andMore,
    };
    const std::vector<QString LineTexts::*> lineFields = {
        &LineTexts::openFailed,           &LineTexts::inUse,
        &LineTexts::noPermission,         &LineTexts::noSuchDevice,
        &LineTexts::writeFailed,          &LineTexts::wentAway,
        &LineTexts::connectionLost,       &LineTexts::noAnswer,
        &LineTexts::stopQuestion,         &LineTexts::stoppedBeforeWriting,
        &LineTexts::stoppedPartlyWritten, &LineTexts::notDone,
        &LineTexts::notDonePartlyWritten,
    };
    std::vector<NamedText> english;
    std::vector<NamedText> translated;
    for (int language = 0; language < kLanguages; ++language) {
        // English goes into a list of its own as the model. The other four are appended one after
        // another in the same field order, which the index arithmetic below relies on.
        auto& into = language == 0 ? english : translated;
        for (std::size_t i = 0; i < checkFields.size(); ++i)
            into.push_back(
                {"check field " + std::to_string(i), UnitCheckTextsFor(language).*checkFields[i]});
        for (std::size_t i = 0; i < lineFields.size(); ++i)
            into.push_back(
                {"line field " + std::to_string(i), LineTextsFor(language).*lineFields[i]});
    }
    // An ASSERT, because the pairing below makes sense only when the translated list is exactly
    // four times as long: 156 against 39.
    ASSERT_EQ(translated.size(), 4 * english.size());
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const NamedText& own = translated[i];
        // The remainder finds the field and the quotient the language. For i = 40, 40 % 39 = 1 is
        // readsAs, and 1 + 40 / 39 = 2 is German.
        const NamedText& theirs = english[i % english.size()];
        const std::string where = own.name + " language " + std::to_string(1 + i / english.size());
        EXPECT_FALSE(own.text.isEmpty()) << where;
        // Placeholders() sorts what it finds, so a translation may move its values about but may
        // not drop, add or repeat one.
        EXPECT_EQ(Placeholders(own.text), Placeholders(theirs.text)) << where;
    }
}

// A port the user may not open says how to get it, in every language: the
// group the serial devices belong to.
TEST(LineTexts, noPermissionSaysHowToGetIt)
{
    // Goes through the same five languages; the failure message gives the number of the one at
    // fault.
    for (int language = 0; language < 5; ++language) {
        const QString& text = LineTextsFor(language).noPermission;
        // Without this placeholder, QString::arg would have no place to put its value.
        EXPECT_TRUE(text.contains(QStringLiteral("%1"))) << language;
        EXPECT_TRUE(text.contains(QStringLiteral("adduser"))) << language;
        // The leading blank makes sure the group name starts a word of its own, as an argument of
        // the command must.
        EXPECT_TRUE(text.contains(QStringLiteral(" dialout"))) << language;
    }
}
