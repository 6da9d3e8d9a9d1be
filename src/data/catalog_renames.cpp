#include "data/catalog_renames.h"

#include <array>

namespace dravelo {

std::span<const CatalogRename> catalog_renames() {
    // Spain's words gave way to Latin American ones, as the respelling and voice teach.
    static constexpr std::array renames{
        CatalogRename{"El móvil", "El celular"},
        CatalogRename{"El coche", "El carro"},
        CatalogRename{"Un billete", "Un boleto"},
        CatalogRename{"Un billete de ida y vuelta", "Un boleto de ida y vuelta"},
        CatalogRename{"La nevera", "El refrigerador"},
        CatalogRename{"El ayuntamiento", "La alcaldía"},
        CatalogRename{"El salón", "La sala"},
        CatalogRename{"Todo recto", "Todo derecho"},
        CatalogRename{"¡Que lo pases bien!", "¡Que la pases bien!"},
    };
    return renames;
}

} // namespace dravelo
