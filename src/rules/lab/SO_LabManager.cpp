/*
 * Reads the research table group by group and stops the load at the first row that breaks a rule.
 * `ReadSubject` builds a record, `ReadCosts` fills in its price and time from one of three
 * sources, and the constructor stores it and lists it if it is offered. The catalog owns the
 * records, and the lists point into it.
 */
#include "rules/lab/SO_LabManager.h"

#include "engine/core/TableReaders.h"
#include "rules/common/Prices.h"

namespace redoubt {
namespace {

float ReadCost(const Table& cost) {
    cost.Require(cost.Float() >= 1, "must be at least 1");
    return cost.Float();
}

InforLabSupport ReadLevelRow(const Table& row) {
    return {row["name"].Text(), ReadCost(row["price"]), ReadCost(row["time"])};
}

// The keys present in the row choose the source: "rows" wins over "priceBuy", and with neither the
// subject keeps the type `NONE` and needs two curves.
void ReadCosts(const Table& row, Subject_SO& subject) {
    if (row.Has("rows")) {
        subject.subjectTypeSupport = SubjectTypeSupport::BONUS;
        subject.inforLabSupport = row["rows"].Map(ReadLevelRow);
        // Research starts at level 1, so a `levelMax` of 5 leaves four upgrades, from levels 1 to
        // 4, and needs four rows.
        row.Require(std::ssize(subject.inforLabSupport) == subject.levelMax - 1,
                    "needs one row for each level below \"levelMax\"");
    } else if (row.Has("priceBuy")) {
        subject.subjectTypeSupport = SubjectTypeSupport::SUPPORT;
        subject.priceBuy = ReadCost(row["priceBuy"]);
        subject.timeUpgrade = ReadCost(row["timeUpgrade"]);
    } else {
        // The authored curve is what is checked here; `Subject_SO::Price` adds the steps and the
        // discount later.
        subject.priceGold = ReadCostCurve(row["priceGold"], subject.levelMax);
        subject.time = ReadCostCurve(row["time"], subject.levelMax);
    }
}

Subject_SO ReadSubject(const Table& row, SubjectType type) {
    Subject_SO subject{.subjectType = type,
                       .id = row["id"].Enum<IdSubjectType>(),
                       .format = row["format"].Enum<Format>(),
                       .levelMax = row["levelMax"].Int(),
                       .property = row["property"].Vector3()};
    // With a maximum of 1 there would be nothing to research. This also ensures that a `BONUS`
    // subject has at least one row.
    row.Require(subject.levelMax > 1, "needs a \"levelMax\" above 1");
    // A reward names the cluster that grants the subject, and `GetCurrentProperty` then asks for
    // that cluster instead of the level. If a row has both keys, "labCategory" is ignored.
    if (row.Has("reward")) {
        subject.buyingType = BuyingType::REWARD;
        subject.labCategory = row["reward"].Enum<LabCategory>();
    } else if (row.Has("labCategory")) {
        subject.labCategory = row["labCategory"].Enum<LabCategory>();
    }
    ReadCosts(row, subject);
    return subject;
}

}  // namespace

REGISTER_TABLE(SO_LabManager::kTable, SO_LabManager);

SO_LabManager::SO_LabManager(const Table& table) {
    table.RequireKeysAre<SubjectType>();
    for (const SubjectType type : EnumValues<SubjectType>()) {
        // Creates the entry even for a group with nothing on offer, so that `GetAllSubjectByType`
        // finds every group.
        SubjectList& group = subjectDicts[type];
        for (const Table& row : table[EnumName(type)].Items()) {
            // All groups share one catalog, so an id may not appear twice even in different
            // groups.
            const Subject_SO& subject =
                subjects.Add(row, row["id"].Enum<IdSubjectType>(), ReadSubject(row, type));
            if (IsOffered(row)) group.push_back(&subject);
        }
    }
    // No id is exempt here, unlike in the card table, so `GetSingleSubjectById` has a record for
    // every named id.
    subjects.RequireComplete(table);
}

SubjectList SO_LabManager::GetAllSubject() const {
    SubjectList all;
    for (const auto& [type, group] : subjectDicts) all.insert(all.end(), group.begin(), group.end());
    return all;
}

}  // namespace redoubt
