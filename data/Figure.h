#pragma once

#include "data/ClickStats.h"
#include "data/FigureDef.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The figure record behind IFigure. A record is read from a figure entry of the master data;
// variants and multi-base parts are clones that the master list changes while it builds.
class TFigure : public IFigure {
public:
    explicit TFigure(TXmlNode* Entry);

    std::string GetEmptyText() const override;
    std::string GetField(int Index) const override;
    int GetClickCount() const override;
    TExpansion GetExpansion() const override;
    bool IsExplosive() const override;
    TFactionSet GetFactions() const override;
    std::string GetFlavor() const override;
    std::string GetNumber() const override;
    int32_t GetLevel() const override;
    TFigureKind GetKind() const override;
    std::string GetName() const override;
    std::string GetBaseNumber() const override;
    int32_t GetPoints() const override;
    TRank GetRank() const override;
    std::string GetRankAndName() const override;
    int32_t GetRarity() const override;
    std::string GetSculptOrBaseNumber() const override;
    std::string GetSculptNumber() const override;
    IStringListPtr GetSculptSharers() const override;
    std::string GetStat(int Click, TFigStats Stat) const override;
    std::string GetTip() const override;
    std::string GetTip2() const override;
    TFigStatSet GetAllAbilities() const override;
    TFigStatSet GetClickAbilities(int Click) const override;
    bool IsVariant() const override;
    IStringListPtr GetVariants() const override;
    TFigure& GetSelf() override;
    void SetNumber(const std::string& Number) override;
    void SetLevel(int32_t Level) override;
    void SetName(const std::string& Name) override;
    void SetBaseNumber(const std::string& Number) override;
    void SetPoints(int32_t Points) override;
    IFigurePtr Clone() const override;
    void Combine(const IFigure& Other) override;
    void StartAtClick(int Count) override;
    void AddVariant(const std::string& Number) override;

private:
    // Clone starts from a copy and then gives the copy its own sculpt and sharers.
    TFigure(const TFigure&) = default;
    TFigure& operator=(const TFigure&) = delete;

    void ReadNamedValues(TXmlNode* Entry);
    // A field, or the sculpt number or a tip after the fields (Figure.cpp numbers them).
    std::string& EntryText(int Slot);
    void ReadChildren(TXmlNode* Entry);
    void ReadFlavor(TXmlNode* Flavor);
    static TClickStats ReadClick(TXmlNode* Stats);
    void ComputeDerivedValues();
    void UpdateAbilitiesText();
    void RaiseField(int Index, TFigStats Stat);
    int32_t ClickSpeed(const TClickStats& Click) const;
    void TakeTrapKind(std::string_view TrapType);
    std::string SculptName() const;
    std::string OwnOrSculptText(std::string TFigure::*Text) const;

    // The text fields; slot 7 stays empty, the sculpt's name being FSculptName.
    std::array<std::string, FieldCount> FFields;
    TExpansion FExpansion = exRebels;
    TFactionSet FFactions = 0;
    std::string FFlavor;
    int32_t FLevel = -1;
    TFigureKind FKind = fkOrdinary;
    TRank FRank = rkUnique;
    std::string FSculpt;
    IStringListPtr FSculptSharers;
    std::vector<TClickStats> FClicks;
    std::string FTip;
    std::string FTip2;
    TFigStatSet FAllAbilities;
    bool FVariantFlag = false;
    // Shared between a figure and its clones: the master list adds to it through either.
    IStringListPtr FVariants;
    std::string FBaseNumber;
    // Field 7, the sculpt figure's name, asked of the master list on first request.
    mutable std::string FSculptName;
};
