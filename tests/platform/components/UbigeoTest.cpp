/*
 * Tests KRVUbigeo, a three-level picker of departments, provinces and districts filled from the
 * test installation's database. Choosing a department refills the province list, and choosing a
 * province refills the district list. The district that ends up chosen sets the code and
 * description properties. Selection values "T" or "A", together with ten-character masks for the
 * Amazon region and the border zone, narrow which districts are offered. The helpers walk every
 * department and province to gather the offered districts, and they set up a zone the way the
 * picker's dialog does.
 */
#include "platform/components/KRVUbigeo.h"

#include "tests/support/TestInstallation.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

class Ubigeo : public TestInstallation {
protected:
    // Collects each item's data, which is the code, not its visible text. An empty combo gives an
    // empty list.
    static QStringList items(const QComboBox *combo)
    {
        QStringList codes;
        for (int i = 0; i < combo->count(); ++i)
            codes.append(combo->itemData(i).toString());
        return codes;
    }
    static QComboBox *list(const KRVUbigeo &p, const char *name)
    {
        return p.findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // The district codes the picker offers, over every department and province.
    static QStringList offered(KRVUbigeo &p)
    {
        QStringList codes;
        QComboBox *deps = list(p, "departamentos"), *provs = list(p, "provincias"), *dists = list(p, "distritos");
        // Setting the current index is what refills the next list, so the order matters: a
        // department first, then each of its provinces, reading the districts after each one. This
        // also leaves the picker's selection moved.
        for (int d = 0; d < deps->count(); ++d) {
            deps->setCurrentIndex(d);
            for (int v = 0; v < provs->count(); ++v) {
                provs->setCurrentIndex(v);
                codes += items(dists);
            }
        }
        return codes;
    }
    // As the picker's dialog sets it up for a zone.
    static void zone(KRVUbigeo &p, const char *mask)
    {
        // Both selections are set to "A" so both masks apply. A selection of "T" ignores its mask,
        // as ZoneMasksOfferTheDistrictsWhoseFlagsMatch shows.
        p.setSelamazonia(QStringLiteral("A"));
        p.setSelfrontera(QStringLiteral("A"));
        p.setRegionamazonia(QString::fromLatin1(mask));
        p.setZonafrontera(QString::fromLatin1(mask));
    }
};

TEST_F(Ubigeo, DesignValuesAndTheWholeListForSelectionT)
{
    KRVUbigeo picker(database());
    EXPECT_EQ(picker.selamazonia(), QStringLiteral("T"));
    EXPECT_EQ(picker.selfrontera(), QStringLiteral("T"));
    for (const char *name : {"regionamazonia", "zonafrontera", "codigoubigeo", "descripcionubigeo", "mensajeerror",
                             "titulomensajeerror"})
        EXPECT_EQ(picker.property(name).toString(), QString()) << name;
    // Eight departments in the test data, and 12 districts in all when no zone applies.
    EXPECT_EQ(items(list(picker, "departamentos")),
              QStringList({"01", "04", "15", "16", "17", "22", "23", "25"}));
    EXPECT_EQ(offered(picker).size(), 12);
}

TEST_F(Ubigeo, ZoneMasksOfferTheDistrictsWhoseFlagsMatch)
{
    struct Case {
        const char *mask;
        QStringList districts;
    } const cases[] = {
        {"1000000000", {"160101", "160108", "170101", "250101"}},
        {"0100000000", {"010101", "220101"}},
        {"0010000000", {"230101"}},
        {"1100000000", {}},
    };
    // A new picker for each case, so no earlier mask carries over. Both masks take the same value,
    // and the combined mask "1100000000" offers no district at all.
    for (const Case &c : cases) {
        KRVUbigeo picker(database());
        zone(picker, c.mask);
        EXPECT_EQ(offered(picker), c.districts) << c.mask;
    }
    // "T" on one side leaves only the other side's mask.
    KRVUbigeo picker(database());
    zone(picker, "1000000000");
    // Putting the border side back to "T" makes its new mask be ignored, which leaves the Amazon
    // mask's 4 districts. With both sides at "T", all 12 come back.
    picker.setSelfrontera(QStringLiteral("T"));
    picker.setZonafrontera(QStringLiteral("0010000000"));
    EXPECT_EQ(offered(picker).size(), 4);
    picker.setSelamazonia(QStringLiteral("T"));
    EXPECT_EQ(offered(picker).size(), 12);
}

TEST_F(Ubigeo, PresetChoosesAnOfferedDistrictOnly)
{
    struct Case {
        const char *mask; // nullptr: selection "T"
        const char *preset, *code, *description;
    } const cases[] = {
        {nullptr, "150122", "150122", "MIRAFLORES"},
        {"1000000000", "160108", "160108", "PUNCHANA"},
        {"1000000000", "150122", "", ""},  // outside the zone
        {nullptr, "159999", "", ""},       // no such district
        {nullptr, "1501", "", ""},
        {nullptr, "", "", ""},
    };
    for (const Case &c : cases) {
        KRVUbigeo picker(database());
        // A null mask keeps the design selection "T", so no zone applies.
        if (c.mask)
            zone(picker, c.mask);
        // A preset is taken only when it names a district the picker offers. A district outside
        // the zone, an unknown code, the four-digit province "1501" and an empty string all leave
        // the code and description empty.
        picker.setCodigoubigeo(QString::fromLatin1(c.preset));
        EXPECT_EQ(picker.codigoubigeo(), QString::fromLatin1(c.code)) << c.preset;
        EXPECT_EQ(picker.descripcionubigeo(), QString::fromLatin1(c.description)) << c.preset;
        // Once a preset is taken, the department and province lists move to the code's first two
        // and four digits; for example, 160108 selects 16 and 1601.
        if (*c.code) {
            EXPECT_EQ(list(picker, "departamentos")->currentData().toString(), QString::fromLatin1(c.code).left(2));
            EXPECT_EQ(list(picker, "provincias")->currentData().toString(), QString::fromLatin1(c.code).left(4));
        }
    }
}

TEST_F(Ubigeo, CodeFollowsTheUsersChoice)
{
    KRVUbigeo picker(database());
    picker.setCodigoubigeo(QStringLiteral("150101"));
    ASSERT_EQ(picker.codigoubigeo(), QStringLiteral("150101"));

    QComboBox *dists = list(picker, "distritos");
    // Choosing a district in the list sets both the code and the description from that entry.
    dists->setCurrentIndex(dists->findData(QStringLiteral("150131")));
    EXPECT_EQ(picker.codigoubigeo(), QStringLiteral("150131"));
    EXPECT_EQ(picker.descripcionubigeo(), QStringLiteral("SAN ISIDRO"));

    // Another department: no district chosen yet.
    QComboBox *deps = list(picker, "departamentos");
    // Changing the department refills the provinces (only 0401 here), empties the districts and
    // clears the code.
    deps->setCurrentIndex(deps->findData(QStringLiteral("04")));
    EXPECT_EQ(picker.codigoubigeo(), QString());
    EXPECT_EQ(items(list(picker, "provincias")), QStringList{"0401"});
    EXPECT_EQ(items(dists), QStringList());

    // A zone that excludes the chosen district drops the choice.
    picker.setCodigoubigeo(QStringLiteral("160101"));
    zone(picker, "1000000000");
    EXPECT_EQ(picker.codigoubigeo(), QStringLiteral("160101"));
    zone(picker, "0100000000");
    EXPECT_EQ(picker.codigoubigeo(), QString());
}

} // namespace
