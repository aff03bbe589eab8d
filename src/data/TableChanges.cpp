/*
 * Keeps one instance for the whole run as a function-local static, built on first use.
 */
#include "data/TableChanges.h"

TableChanges& TableChanges::instance()
{
    static TableChanges changes;
    return changes;
}
