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
        EXPECT_EQ(Look.Column, Case.Column) << Case.Ability;
        EXPECT_EQ(Look.Circle, Case.Circle) << Case.Ability;
        EXPECT_EQ(Look.Colour, Case.Colour) << Case.Ability;
    }
}

TEST(AbilityLook, OnlySpecialAbilitiesHaveALook) {
    EXPECT_THROW(AbilityLook(fsDefense), EListError);
    EXPECT_THROW(AbilityLook(fsTC_TreasureType), EListError);
}

} // namespace
