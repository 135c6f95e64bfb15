#pragma once

#include "framework/actors/GameActor.h"

namespace redoubt {

/// The base of the records that fill list rows.
struct BaseUICellData {
    bool Active = false;
};

/// The base of a list row, which shows one `Data` record. An override of `SetData` calls this one first.
template <std::derived_from<BaseUICellData> Data>
class BaseUICellView : public GameActor {
public:
    virtual void SetData(const Data& data) { _data = data; }

    int DataIndex = 0;

protected:
    Data _data;
};

}  // namespace redoubt
