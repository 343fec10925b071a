// Ion-size parameters of the aqueous records and the move of add/replace lines into the
// extras of the records they name.
#include <string>

#include "data_model/record_tables.h"
#include "database_assembly/database_assembly_stage.h"

template <typename Table> static ExtraFields *extras_in(Table &table, const std::string &species) {
    auto found = table.find(species);
    return found != table.end() ? &found->second.extras : nullptr;
}

// The extras of the record that bears the species in the first table that holds it; null
// when no table does.
static ExtraFields *record_extras(const std::string &species) {
    if (ExtraFields *extras = extras_in(primary_master_species, species))
        return extras;
    if (ExtraFields *extras = extras_in(secondary_master_species, species))
        return extras;
    if (ExtraFields *extras = extras_in(aqueous_species, species))
        return extras;
    if (ExtraFields *extras = extras_in(mineral_phases, species))
        return extras;
    return extras_in(gas_phases, species);
}

double DatabaseAssemblyStage::llnl_gamma_ion_size(const std::string &species) {
    // An unreadable charge fails even for a species that abnormal_gamma lists.
    const double charge = species_charge(species);

    // A charge that is no number falls through every test to 6.0.
    double ion_size = 6.0;
    if (charge < 0)
        ion_size = 4.0;
    else if (charge == 0)
        ion_size = 3.0;
    else if (charge <= 4)
        ion_size = 3.5 + 0.5 * charge;

    // The ion-size file's value wins over the charge rule.
    auto listed = abnormal_gamma.find(species);
    return listed != abnormal_gamma.end() ? listed->second : ion_size;
}

void DatabaseAssemblyStage::assign_llnl_gamma() {
    for (auto &entry : primary_master_species)
        entry.second.llnl_gamma = llnl_gamma_ion_size(entry.first);
    for (auto &entry : secondary_master_species)
        entry.second.llnl_gamma = llnl_gamma_ion_size(entry.first);
    for (auto &entry : aqueous_species)
        entry.second.llnl_gamma = llnl_gamma_ion_size(entry.first);
}

void DatabaseAssemblyStage::apply_add_replace() {
    for (const auto &entry : add_replace_entries) {
        ExtraFields *extras = record_extras(entry.first);
        // The first entry of a field wins; entries of no record are dropped.
        if (extras != nullptr)
            extras->insert({entry.second.field, entry.second.text});
    }
}
