#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "rules/common/Catalog.h"
#include "rules/lab/Subject_SO.h"

namespace redoubt {

using SubjectList = std::vector<const Subject_SO*>;

/// The research table. Its lists hold the subjects that a player can come to research.
class SO_LabManager {
public:
    static constexpr std::string_view kTable = "data/lab.json";

    explicit SO_LabManager(const Table& table);

    const Subject_SO& GetSingleSubjectById(IdSubjectType id) const { return subjects[id]; }
    /// One group's rows, in order.
    const SubjectList& GetAllSubjectByType(SubjectType type) const { return subjectDicts.at(type); }
    SubjectList GetAllSubject() const;

    Catalog<IdSubjectType, Subject_SO> subjects;

private:
    std::map<SubjectType, SubjectList> subjectDicts;
};

}  // namespace redoubt
