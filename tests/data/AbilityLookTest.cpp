/*
 * Checks how a special ability is drawn: the stat column it belongs to, whether it is a circle,
 * and its colour. The first test pins the look itself, the second the picture names and text
 * colour that must agree with it, and the third the error for a stat that is no special ability.
 * Table rows are checked with expectations that do not stop the test, so one wrong row does not
 * hide the rows after it.
 */
#include "data/AbilityLook.h"

#include "data/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(AbilityLook, EachFamilyTakesItsColoursInOrder) {
    const struct {
        TFigStats Ability;
        TFigStats Column;
        bool Circle;
        const char* Colour;
    } Cases[] = {
        {fshealing, fsAttack, false, "green"},
        {fsvampirism, fsAttack, false, "black"},
        {fsberserk, fsDamage, false, "red"},
        {fscommand, fsDamage, false, "grey"},
        {fscharge, fsSpeed, false, "green"},
        {fsstealth, fsSpeed, false, "black"},
        {fsbattlearmor, fsDefense, false, "green"},
        {fsinvulnerability, fsDefense, false, "grey"},
        {fsVenom, fsAttack, true, "red"},
        {fsSweep, fsAttack, true, "black"},
        {fsRetaliation, fsDefense, true, "blue"},
        {fsForceMarch, fsSpeed, true, "red"},
        {fsMagicConfusion, fsDamage, true, "black"},
    };
    for (const auto& Case : Cases) {
        const TAbilityLook Look = AbilityLook(Case.Ability);
        // A column is named by a plain stat of the same enum. The streamed ability tells which row
        // failed.
        EXPECT_EQ(Look.Column, Case.Column) << Case.Ability;
        EXPECT_EQ(Look.Circle, Case.Circle) << Case.Ability;
        EXPECT_EQ(Look.Colour, Case.Colour) << Case.Ability;
    }
}

// Every picture of an ability tells its colour and shape; the legend's and the list's tell its
// column too. Text on a black cell is white.
TEST(AbilityLook, PicturesAndTextColourFollowTheLook) {
    const struct {
        TFigStats Ability;
        const char* Cell;
        const char* StartCell;
        const char* Slot;
        const char* Bitmap;
        bool WhiteText;
    } Cases[] = {
        {fshealing, "green_jpg", "greenstart_jpg", "greenAttack_jpg", "greensword", false},
        {fsstealth, "black_jpg", "blackstart_jpg", "blackMove_jpg", "blackboot", true},
        {fsbattlefury, "orange_jpg", "orangestart_jpg", "orangeDamage_jpg", "orangestar", false},
        {fsinvulnerability, "grey_jpg", "greystart_jpg", "greyDefense_jpg", "greyshield", false},
        {fsVenom, "redCircle_jpg", "redCirclestart_jpg", "redAttackCircle_jpg", "redswordcircle",
         false},
        {fsRam, "blackCircle_jpg", "blackCirclestart_jpg", "blackMoveCircle_jpg", "blackbootcircle",
         true},
        {fsRetaliation, "blueCircle_jpg", "blueCirclestart_jpg", "blueDefenseCircle_jpg",
         "blueshieldcircle", false},
        {fsMagicConfusion, "blackCircle_jpg", "blackCirclestart_jpg", "blackDamageCircle_jpg",
         "blackstarcircle", true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Ability);
        EXPECT_EQ(CellPicture(Case.Ability), Case.Cell);
        EXPECT_EQ(CellPicture(Case.Ability, true), Case.StartCell);
        // The slot name joins colour, column and, for circles, "Circle": fsVenom gives red +
        // Attack + Circle. The fsSpeed column is spelled "Move" here and "boot" in the bitmap
        // name.
        EXPECT_EQ(SlotPicture(Case.Ability), Case.Slot);
        EXPECT_EQ(AbilityBitmapName(Case.Ability), Case.Bitmap);
        EXPECT_EQ(AbilityLook(Case.Ability).WhiteText(), Case.WhiteText);
    }
}

TEST(AbilityLook, OnlySpecialAbilitiesHaveALook) {
    // fsDefense serves as a column in the tables above, yet has no look of its own, so asking for
    // one throws instead of giving a default.
    EXPECT_THROW(AbilityLook(fsDefense), EListError);
    EXPECT_THROW(AbilityLook(fsTC_TreasureType), EListError);
    EXPECT_THROW(CellPicture(fsDefense), EListError);
}

} // namespace
