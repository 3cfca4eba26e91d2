#pragma once

class DataCheckReport;

// The data check of the store catalogue: every product sellable and shown (id, known category,
// price, pictures), rewards in known currencies, the nine offers listed with no reward list of
// their own, six gem products, the refill's coin product and one chapter pack per chapter.
class StoreCatalogueCheck {
public:
    static void Check(DataCheckReport& report);
};
