/*
 * Describes the save root for the serializer: its stored class name and its one stored field, so
 * that a graph with no derived class can still be written.
 */
#include "framework/save/fw_save_data_base.h"

#include "engine/serial/object_graph.h"

namespace tide {

const ObjectGraphFormat& FwSaveDataBase::format() const {
    static const ObjectGraphFormat bareRoot = [] {
        ObjectGraphFormat format("Framework");
        format.add<FwSaveDataBase>({"FwSaveDataBase"});
        return format;
    }();
    return bareRoot;
}

void FwSaveDataBase::describe(Fields& fields) {
    fields("_sum", _sum);
}

}  // namespace tide
