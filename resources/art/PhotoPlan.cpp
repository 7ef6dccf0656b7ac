#include "PhotoPlan.h"

#include "data/Exceptions.h"

#include <QHash>

namespace {

bool HasOwnNumberForm(const QString& Number) {
    return !Number.contains(' ');
}

// "R001", "S102": a letter and three digits; the special codes ("S4HD") are anything else.
bool IsPlainNumber(const QString& Number) {
    if (Number.size() != 4)
        return false;
    for (int I = 1; I < 4; ++I)
        if (!Number[I].isDigit())
            return false;
    return true;
}

} // namespace

TPhotoPlan::TPhotoPlan(const std::vector<TArtFigure>& Figures, const QSet<QString>& LeftOut) {
    QHash<QString, const TArtFigure*> Candidates;
    for (const TArtFigure& Figure : Figures)
        if (HasOwnNumberForm(Figure.Number) && !IsLaterMultiBasePart(Figure.Number))
            Candidates.insert(ResourceName(Figure.Number), &Figure);
    for (const TArtFigure& Figure : Figures) {
        const QString Name = ResourceName(Figure.Number);
        if (Candidates.value(Name) != &Figure)
            continue;
        if (!LeftOut.contains(Figure.Number)) {
            FPhotos.push_back({&Figure, Name, SizeFor(Figure.Number)});
            continue;
        }
        // The card falls back to the sculpt's photograph once, so the sculpt must have one.
        const TArtFigure* Original = Candidates.value(ResourceName(Figure.Sculpt));
        if (Figure.Sculpt.isEmpty() || !Original || Original == &Figure ||
            LeftOut.contains(Original->Number))
            throw Exception("Figure " + Figure.Number.toStdString() +
                            " has no photograph and no sculpt with one");
        FMissing.append(Figure.Number);
    }
}

QString TPhotoPlan::ResourceName(const QString& Number) {
    QString Name = Number.trimmed();
    if (!Name.isEmpty() && Name[0].isDigit())
        Name.prepend('R');
    for (QChar& Character : Name)
        if (Character == ' ' || Character == '.' || Character == '-')
            Character = '_';
    return Name.toUpper() + "_JPG";
}

bool TPhotoPlan::IsLaterMultiBasePart(const QString& Number) {
    if (!Number.startsWith('V') || !IsPlainNumber(Number))
        return false;
    return (Number.mid(1, 3).toInt() - 1) % 4 != 0;
}

QSize TPhotoPlan::SizeFor(const QString& Number) {
    if (!IsPlainNumber(Number))
        return QSize(120, 150);
    switch (Number[0].toLatin1()) {
    case 'C':
        return QSize(153, 176); // a castle stands tall
    case 'V':
        return QSize(153, 120); // four bases side by side
    case 'T':
        return QSize(150, 170);
    case 'X':
        return QSize(80, 92);
    default:
        return QSize(150, 150);
    }
}
