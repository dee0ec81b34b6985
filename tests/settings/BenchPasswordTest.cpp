// The bench's password: the key derivation against published vectors, and
// a settings file that unlocks with the right password only and never holds
// it in the clear.
#include "BenchPassword.h"
#include "Pbkdf2.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

// PBKDF2-HMAC-SHA256 as RFC 7914 (section 11) and the widely used vectors
// of RFC 6070's inputs give it: one round and many, one output block and
// more than one, and inputs with a zero byte.
TEST(Pbkdf2Test, derivesThePublishedKeys)
{
    struct Case
    {
        QByteArray password;
        QByteArray salt;
        int iterations;
        const char* key; // hex
    };
    const Case cases[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
        {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096,
         "89b69d0516f829893c696226650a8687"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.toStdString() + " " + std::to_string(c.iterations));
        const QByteArray key = QByteArray::fromHex(c.key);
        EXPECT_EQ(Pbkdf2HmacSha256(c.password, c.salt, c.iterations, int(key.size())).toHex(),
                  key.toHex());
    }
}

TEST(Pbkdf2Test, bytesAreTheSameOnlyWhenEveryOneIs)
{
    const QByteArray hash = QByteArray::fromHex("00112233445566778899");
    EXPECT_TRUE(SameBytesInConstantTime(hash, hash));
    for (const QByteArray& other :
         {QByteArray::fromHex("01112233445566778899"), QByteArray::fromHex("00112233445566778898"),
          QByteArray::fromHex("001122334455667788"), QByteArray()}) {
        SCOPED_TRACE(other.toHex().toStdString());
        EXPECT_FALSE(SameBytesInConstantTime(hash, other));
    }
}

// A stored hash unlocks with its own password only; a value that is no
// such hash (a clear-text password put there by hand, one cut or changed)
// unlocks with nothing, not even with its own text.
TEST(BenchPasswordTest, aStoredHashMatchesItsOwnPasswordOnly)
{
    const QString stored = BenchPasswordHash(QStringLiteral("Bench 7"), "0123456789abcdef", 3);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$3$")));
    EXPECT_TRUE(BenchPasswordMatches(stored, QStringLiteral("Bench 7")));
    for (const char* wrong : {"bench 7", "Bench 7 ", "Bench", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(BenchPasswordMatches(stored, QString::fromUtf8(wrong)));
    }
    const QStringList parts = stored.split(QLatin1Char('$'));
    const QString unusable[] = {
        QString(),
        QStringLiteral("Bench 7"),
        QString(stored).replace(QStringLiteral("$3$"), QStringLiteral("$4$")),
        QString(stored).replace(QStringLiteral("$3$"), QStringLiteral("$0$")),
        QString(stored).replace(QStringLiteral("$3$"), QStringLiteral("$999999999$")),
        QString(stored).replace(QStringLiteral("pbkdf2-sha256"), QStringLiteral("pbkdf2-sha1")),
        QStringList{parts[0], parts[1], QStringLiteral("ZmVkY2JhOTg3NjU0MzIxMA=="), parts[3]}.join(
            QLatin1Char('$')),
        QStringList{parts[0], parts[1], parts[2], parts[3].left(20)}.join(QLatin1Char('$')),
        QStringList{parts[0], parts[1], QStringLiteral("not*base64"), parts[3]}.join(
            QLatin1Char('$')),
        stored + QStringLiteral("$"),
    };
    for (const QString& value : unusable) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_FALSE(BenchPasswordMatches(value, QStringLiteral("Bench 7")));
        EXPECT_FALSE(BenchPasswordMatches(value, value));
    }
}

class BenchPasswordSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("QUORVEL_SETTINGS_DIR", dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("QUORVEL_SETTINGS_DIR"); }
    QString machineFile() const { return dir.filePath(QStringLiteral("machine/quorvel.conf")); }

    QTemporaryDir dir;
    const QString key = QStringLiteral("quorvel");
};

TEST_F(BenchPasswordSettingsTest, aSetPasswordIsKeptAsASaltedHashBesideTheOtherSettings)
{
    WriteFile(machineFile(), "[General]\nApplicationName=Quorvel\n");
    EXPECT_FALSE(BenchPasswordIsSet(key));
    EXPECT_FALSE(CheckBenchPassword(key, QString()));
    QString where;
    // A few rounds: the count is the stored one's (the tool's test sees the default).
    ASSERT_TRUE(SetBenchPassword(key, QStringLiteral("Zündung-42"), &where, 5));
    EXPECT_EQ(where, QDir::toNativeSeparators(machineFile()));
    EXPECT_TRUE(BenchPasswordIsSet(key));
    EXPECT_TRUE(CheckBenchPassword(key, QStringLiteral("Zündung-42")));
    EXPECT_FALSE(CheckBenchPassword(key, QStringLiteral("Zundung-42")));
    const QByteArray file = ReadFile(machineFile());
    EXPECT_TRUE(file.contains("ApplicationName=Quorvel"));
    EXPECT_TRUE(file.contains("BenchPassword=\"pbkdf2-sha256$5$")) << file.constData();
    // Not even a piece of it, in any spelling QSettings might give it.
    EXPECT_FALSE(file.contains("ndung")) << file.constData();
    // A new password has a salt of its own: the same password hashes anew.
    const QByteArray first = file;
    ASSERT_TRUE(SetBenchPassword(key, QStringLiteral("Zündung-42"), &where, 5));
    EXPECT_NE(ReadFile(machineFile()), first);
}

TEST_F(BenchPasswordSettingsTest, settingsThatCannotBeWrittenAreNamed)
{
    // A folder where the file should be: not even an administrator writes it.
    ASSERT_TRUE(QDir().mkpath(machineFile()));
    QString where;
    EXPECT_FALSE(SetBenchPassword(key, QStringLiteral("secret"), &where));
    EXPECT_EQ(where, QDir::toNativeSeparators(machineFile()));
    EXPECT_FALSE(BenchPasswordIsSet(key));
}

} // namespace
