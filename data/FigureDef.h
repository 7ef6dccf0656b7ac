#pragma once

#include "data/ObjectBase.h"
#include "data/StringList.h"
#include "data/XmlDocument.h"
#include "data/rvconsts.h"

#include <cstdint>
#include <memory>
#include <string>

class IFigure;
class TFigure;
using IFigurePtr = std::shared_ptr<IFigure>;

// The figure kinds, decided once when a figure entry is read.
enum TFigureKind : uint8_t {
    fkOrdinary = 0,
    fkMounted = 1,
    fkMultiBasePart = 2,
    fkCastlePiece = 3,
    fkTreasureChest = 4,
};

// The positions of a figure's field table, named after their attributes (FieldKeys).
enum TFieldIndex : int {
    fiCount = 0,
    fiTrade = 1,
    fiWant = 2,
    fiNumber = 3,
    fiName = 4,
    fiRank = 5,
    fiFaction = 6,
    fiSculpt = 7,
    fiSculptCount = 8,
    fiLife = 9,
    fiPoints = 10,
    fiSpeed = 11,
    fiAttack = 12,
    fiDefense = 13,
    fiDamage = 14,
    fiRange = 15,
    fiMinRange = 16,
    fiRangedTargets = 17,
    fiExplosive = 18,
    fiMageSpawnPoints = 19,
    fiMageSpawnCount = 20,
    fiRarity = 21,
    fiRelease = 22,
    fiAbilities = 23,
    fiMount = 24,
    fiArc = 25,
    fiLevel = 26,
};
static_assert(fiLevel + 1 == FieldCount);

// One game figure: its text fields, clicks, tips, flavour text and derived values. Records are
// changed only while the master list is built; afterwards they are read only.
class IFigure : public IInterface {
public:
    virtual std::string GetEmptyText() const = 0;
    // Field Index of the field table (0 to 26); field 7, the sculpt's name, is looked up in the
    // master list on first request and raises "Error: unrecognized sculpt " for an unknown one.
    virtual std::string GetField(int Index) const = 0;
    virtual int GetClickCount() const = 0;
    virtual TExpansion GetExpansion() const = 0;
    virtual bool IsExplosive() const = 0;
    virtual TFactionSet GetFactions() const = 0;
    virtual std::string GetFlavor() const = 0;
    virtual std::string GetNumber() const = 0;
    virtual int32_t GetLevel() const = 0;
    virtual TFigureKind GetKind() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetBaseNumber() const = 0;
    virtual int32_t GetPoints() const = 0;
    virtual TRank GetRank() const = 0;
    virtual std::string GetRankAndName() const = 0;
    virtual int32_t GetRarity() const = 0;
    virtual std::string GetSculptOrBaseNumber() const = 0;
    virtual std::string GetSculptNumber() const = 0;
    virtual IStringListPtr GetSculptSharers() const = 0;
    // The click's text for Stat; empty for a click outside the dial.
    virtual std::string GetStat(int Click, TFigStats Stat) const = 0;
    virtual std::string GetTip() const = 0;
    virtual std::string GetTip2() const = 0;
    virtual TFigStatSet GetAllAbilities() const = 0;
    virtual TFigStatSet GetClickAbilities(int Click) const = 0;
    virtual bool IsVariant() const = 0;
    // The numbers of the variants derived from this figure; null when it has none.
    virtual IStringListPtr GetVariants() const = 0;
    virtual TFigure& GetSelf() = 0;
    virtual void SetNumber(const std::string& Number) = 0;
    virtual void SetLevel(int32_t Level) = 0;
    virtual void SetName(const std::string& Name) = 0;
    virtual void SetBaseNumber(const std::string& Number) = 0;
    virtual void SetPoints(int32_t Points) = 0;
    virtual IFigurePtr Clone() const = 0;
    virtual void Combine(const IFigure& Other) = 0;
    virtual void StartAtClick(int Count) = 0;
    virtual void AddVariant(const std::string& Number) = 0;
};

// A figure read from a figure entry of the master data.
IFigurePtr NewFigure(TXmlNode* Entry);

// Raises the conversion error that Combine would raise for a value of Figure's own, so that a
// merge can say which of its two figures holds the bad value.
void CheckCombinable(const IFigure& Figure);
