"""Act two: the Gulls learn to be a team, and Yuki learns why that matters."""
from ..text import Text
from .chapter import Chapter

DESCRIPTION = Text("One place in the Cup, and the coldest striker in Velkaro wants it.",
                   "Una sola plaza para la Copa, y la quiere la delantera más fría de Velkaro.")

CHAPTERS = [
    Chapter(
        Text("Thin Air", "Poco Aire"),
        Text("The League opens on a pitch with a noticeable slope.", "La Liga empieza en un campo con bastante cuesta."),
        opening=[
            ("H1", "Why... is there... no air... in this air?", "¿Por qué... este aire... no tiene... aire?"),
            ("wren", "Hi! You're the Gulls! I'm Wren, I bring the post, I've read all yours, your mum says wear a scarf!",
             "¡Hola! ¡Sois las Gaviotas! Soy Wren, traigo el correo, he leído el vuestro, ¡tu madre dice que te abrigues!"),
            ("dara", "Mind the sheep on the left wing. She's not playing, but she does tackle.",
             "Cuidado con la oveja de la banda izquierda. No juega, pero hace entradas."),
        ],
        win=[
            ("yuki", "So this is the harbour team. You waste a lot of time hugging.",
             "Así que este es el equipo del puerto. Perdéis mucho tiempo en abrazos."),
            ("liv", "That's Yuki Shirane. Forty goals last season. No assists. Not one.",
             "Es Yuki Shirane. Cuarenta goles la temporada pasada. Ninguna asistencia. Ni una."),
        ],
        loss=[
            ("dara", "Herded and penned. Have some soup, sea folk.", "Reunidos y encerrados. Tomad sopa, gente de mar."),
            ("liv", "Tired players are no use up here. Rest them, or bring drinks.",
             "Aquí arriba un jugador cansado no sirve. Que descansen, o trae bebidas."),
        ]),
    Chapter(
        Text("Cliffhanger", "Al Borde del Abismo"),
        Text("Inés keeps goal with a long drop behind her.", "Inés defiende su portería con un precipicio detrás."),
        opening=[
            ("ines", "House rule: whoever shoots over the bar fetches the ball. It's a two-day climb.",
             "Regla de la casa: quien la tire por encima del larguero va a buscarla. Son dos días de escalada."),
            ("zuri", "In these boots? Tavo, aim low.", "¿Con estas botas? Tavo, apunta bajo."),
        ],
        win=[
            ("ines", "You found a hold where I saw none. Say, isn't your coach Oskar Brandt? From THAT final?",
             "Habéis encontrado un agarre donde yo no lo veía. Oye, ¿vuestro míster no es Oskar Brandt? ¿El de AQUELLA final?"),
            ("oskar", "You're thinking of someone else. Get on the bus, all of you.", "Me confundes con otro. Todos al autobús."),
        ],
        loss=[
            ("ines", "Falling is part of climbing. The trick is the rope.", "Caer es parte de escalar. El truco está en la cuerda."),
            ("H1", "I'll be back in two days. With the ball.", "Vuelvo en dos días. Con el balón."),
        ]),
    Chapter(
        Text("Stampede", "Estampida"),
        Text("The Ibex at full strength. A day for Bram.", "Los Íbices al completo. Un día para Bram."),
        opening=[
            ("dara", "The whole herd is here today, and we're playing downhill.", "Hoy está todo el rebaño, y jugamos cuesta abajo."),
            ("bram", "I ONCE STOPPED A FERRY. GET BEHIND ME, SMALL FRIENDS.", "UNA VEZ PARÉ UN FERRI. PONEOS DETRÁS, AMIGUITOS."),
        ],
        win=[
            ("wren", "Can I come with you? I've never seen the sea! Oh, and Crowne writes to Yuki every week. Not that I looked.",
             "¿Puedo ir con vosotros? ¡Nunca he visto el mar! Ah, y Crowne escribe a Yuki cada semana. No es que haya mirado."),
            ("liv", "He's promised her a contract if she stops us. Welcome aboard, Wren. Stay away from my diary.",
             "Le ha prometido un contrato si nos frena. Bienvenida, Wren. No te acerques a mi diario."),
        ],
        loss=[
            ("bram", "THE FERRY HAD FEWER HORNS.", "EL FERRI TENÍA MENOS CUERNOS."),
            ("oskar", "Bram hits twice as hard today. Put him in and let them bounce off.",
             "Hoy Bram rinde el doble. Ponlo y deja que reboten."),
        ]),
    Chapter(
        Text("Written in the Stars", "Escrito en las Estrellas"),
        Text("Sami has calculated that you lose. Liv wants to check his sums.",
             "Sami ha calculado que perdéis. Liv quiere repasar sus cuentas."),
        opening=[
            ("sami", "I have simulated this match nine thousand times. You win once, and only because of a meteor.",
             "He simulado este partido nueve mil veces. Ganáis una, y solo por un meteorito."),
            ("liv", "Did you allow for Tavo never doing what I tell him?", "¿Has tenido en cuenta que Tavo nunca hace lo que le digo?"),
            ("ivo", "Uh-oh.", "Uy."),
        ],
        win=[
            ("sami", "Fascinating! The meteor was the boy!", "¡Fascinante! ¡El meteorito era el chico!"),
            ("H1", "Did you see my triple somersault? I'll do it again, look... Ow. OW. That's ice.",
             "¿Habéis visto mi triple voltereta? La repito, mirad... Ay. ¡AY! Eso es hielo."),
        ],
        loss=[
            ("sami", "Nine thousand and one.", "Nueve mil una."),
            ("liv", "Put me in midfield. This is personal now. This is maths.", "Ponme en el medio. Ahora es personal. Son matemáticas."),
        ]),
    Chapter(
        Text("From the Bench", "Desde el Banquillo"),
        Text("Tavo has twisted his ankle. The Gulls must fly without him.",
             "Tavo se ha torcido el tobillo. Las Gaviotas deben volar sin él."),
        opening=[
            ("H1", "I can play! I'll hop! You can't do this without me!", "¡Puedo jugar! ¡A la pata coja! ¡No podéis hacerlo sin mí!"),
            ("rocco", "Surprise! Crowne loaned me to the Ibex. He even paid for my hair gel.",
             "¡Sorpresa! Crowne me ha cedido a los Íbices. Hasta me paga la gomina."),
            ("zuri", "Sit down, Tavo, and enjoy the show. It's our pitch too.", "Siéntate, Tavo, y disfruta del espectáculo. El campo también es nuestro."),
        ],
        win=[
            ("H1", "You won without me. I thought I'd hate that, but I've lost my voice from cheering.",
             "Habéis ganado sin mí. Creí que me dolería, pero me he quedado afónico de animar."),
            ("yuki", "He didn't score, and he's happy. I don't understand this team.", "No ha marcado y está feliz. No entiendo a este equipo."),
        ],
        loss=[
            ("rocco", "One-man team! One-man team!", "¡Equipo de uno! ¡Equipo de uno!"),
            ("H1", "He's wrong, and you know it. Train up, all of you. I'll carry the bottles.",
             "Se equivoca y lo sabéis. A entrenar todos. Yo llevo las botellas."),
        ]),
    Chapter(
        Text("The Old Gloves", "Los Viejos Guantes"),
        Text("Oskar has a secret, and Kumo is awake enough to ask.", "Oskar tiene un secreto, y Kumo está lo bastante despierto para preguntar."),
        opening=[
            ("oskar", "All right. Thirty years ago the Cup slipped through these hands. Last minute. I never played again.",
             "Está bien. Hace treinta años la Copa se me escurrió de estas manos. En el último minuto. No volví a jugar."),
            ("kumo", "That's a long time to stay awake over one goal. The Owls need a keeper for a friendly. Show me.",
             "Es mucho tiempo sin dormir por un solo gol. Los Búhos buscan portero para un amistoso. Enséñame."),
            ("oskar", "Cheeky pillow. Fine! Don't expect me to go easy.", "Almohada descarada. ¡De acuerdo! No esperes que me contenga."),
        ],
        win=[
            ("oskar", "I let one in, and the sky didn't fall. Ha! I'd forgotten how good the mud smells.",
             "Me han marcado y no se ha caído el cielo. ¡Ja! Había olvidado lo bien que huele el barro."),
            ("H1", "There's a shirt for you, coach. We've had it in the bus since the harbour.",
             "Hay una camiseta para ti, míster. La llevamos en el autobús desde el puerto."),
        ],
        loss=[
            ("oskar", "Still got it! My knees will send the bill tomorrow.", "¡Aún valgo! Mañana mis rodillas me pasarán la factura."),
            ("kumo", "He's smiling. Let's play him again. After a nap.", "Está sonriendo. Juguemos otra vez. Después de la siesta."),
        ]),
    Chapter(
        Text("The Inspectors", "Las Inspectoras"),
        Text("Crown Athletic send two stars to put you in your place.", "El Atlético Corona envía a dos estrellas a poneros en vuestro sitio."),
        opening=[
            ("greta", "League inspection. Your boots are muddy, your bus is illegal and your keeper is unconscious.",
             "Inspección de la Liga. Botas sucias, autobús ilegal y portero inconsciente."),
            ("indra", "Beat us and we lose the report. You are thinking: they have nobody up front. How rude.",
             "Ganadnos y perderemos el informe. Estás pensando: no tienen a nadie arriba. Qué grosero."),
        ],
        win=[
            ("indra", "I saw that coming and still could not stop it. A gift, then: Valen never signed Yuki's contract.",
             "Lo vi venir y aun así no pude pararlo. Un regalo, pues: Valen nunca firmó el contrato de Yuki."),
            ("H1", "He's only using her. Somebody has to tell her.", "Solo la está utilizando. Alguien tiene que decírselo."),
        ],
        loss=[
            ("greta", "Inspection failed. You may appeal. I hope you do.", "Inspección no superada. Podéis recurrir. Ojalá lo hagáis."),
            ("liv", "Don't shoot into that wall. Win the midfield and walk it in.", "No chutes contra ese muro. Gana el medio campo y entra andando."),
        ]),
    Chapter(
        Text("Whiteout", "Ventisca"),
        Text("The League decider, against Yuki and the Summit Owls.", "La Liga se decide contra Yuki y los Búhos de la Cumbre."),
        opening=[
            ("H1", "Yuki, there is no contract. Crowne is lying to you!", "Yuki, no hay contrato. ¡Crowne te está mintiendo!"),
            ("yuki", "I learnt to play alone, against a wall of ice. It never lied, and it never won. Neither will you.",
             "Aprendí a jugar sola, contra una pared de hielo. Nunca mintió y nunca ganó. Tú tampoco ganarás."),
            ("ivo", "Dramatic.", "Dramático."),
        ],
        win=[
            ("valen", "Contract? My dear, I don't sign runners-up.", "¿Contrato? Querida, yo no ficho a subcampeonas."),
            ("H1", "We do. The pay is fish, and you'd have to pass sometimes.", "Nosotros sí. Pagamos en pescado y tendrías que pasarla de vez en cuando."),
            ("yuki", "Will I get to knock him out of the Cup? Then I accept. No hugging.", "¿Podré eliminarlo de la Copa? Entonces acepto. Sin abrazos."),
        ],
        loss=[
            ("yuki", "No win for you. So why is it so quiet on my side of the pitch?",
             "No habéis ganado. ¿Y por qué hay tanto silencio en mi lado del campo?"),
            ("oskar", "Take the ball gems before she does, lad, or that avalanche will bury us again.",
             "Quítale las gemas de balón, chaval, o esa avalancha nos volverá a enterrar."),
        ]),
]
