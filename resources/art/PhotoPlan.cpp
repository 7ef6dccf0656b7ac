#include "PhotoPlan.h"

#include "data/Exceptions.h"
#include "data/FigureNumber.h"
#include "platform/system/AnsiString.h"

#include <QHash>
#include <QSet>

TPhotoPlan::TPhotoPlan(const std::vector<IFigurePtr>& Figures,
                       const std::set<std::string>& LeftOut) {
    QHash<QString, const IFigure*> Candidates;
    for (const IFigurePtr& Figure : Figures)
        if (HasOwnPhotograph(*Figure))
            Candidates.insert(PhotoName(Figure->GetNumber(), Figure->GetKind()), Figure.get());
    QSet<const IFigure*> Shared;
    for (const IFigurePtr& Figure : Figures) {
        const QString Name = PhotoName(Figure->GetNumber(), Figure->GetKind());
        if (Candidates.value(Name) != Figure.get())
            continue;
        if (!LeftOut.contains(Figure->GetNumber())) {
            FPhotos.push_back({Figure, Name, SizeFor(*Figure)});
            continue;
        }
        // The card falls back to the sculpt's photograph once, so the sculpt must have one.
        const std::string Sculpt = Figure->GetSculptOrBaseNumber();
        const IFigure* Original = Candidates.value(PhotoName(Sculpt, Figure->GetKind()));
        if (Sculpt.empty() || !Original || Original == Figure.get() ||
            LeftOut.contains(Original->GetNumber()))
            throw Exception("Figure " + Figure->GetNumber() +
                            " has no photograph and no sculpt with one");
        FMissing.push_back(Figure->GetNumber());
        Shared.insert(Original);
    }
    for (TPhoto& Photo : FPhotos)
        Photo.Numbered = !Shared.contains(Photo.Figure.get());
}

QString TPhotoPlan::PhotoName(const std::string& Number, TFigureKind Kind) {
    // The card finds its pictures without regard to case; the collection files them in capitals.
    return FromAnsi(PictureResourceName(Number, Kind)).toUpper();
}

// Chests all show the one chest picture; a multi-base figure is shown as its group's first part.
bool TPhotoPlan::HasOwnPhotograph(const IFigure& Figure) {
    switch (Figure.GetKind()) {
    case fkTreasureChest:
        return false;
    case fkMultiBasePart:
        return MultiBasePlaceOf(Figure.GetNumber()).Position == 0;
    default:
        return true;
    }
}

QSize TPhotoPlan::SizeFor(const IFigure& Figure) {
    const std::string Number = Figure.GetNumber();
    if (!IsPlainNumber(Number))
        return QSize(120, 150);
    switch (Figure.GetKind()) {
    case fkCastlePiece:
        return QSize(153, 176); // a castle stands tall
    case fkMultiBasePart:
        return QSize(153, 120); // four bases side by side
    default:
        break;
    }
    switch (Number[0]) {
    case 'T':
        return QSize(150, 170);
    case 'X':
        return QSize(80, 92);
    default:
        return QSize(150, 150);
    }
}
